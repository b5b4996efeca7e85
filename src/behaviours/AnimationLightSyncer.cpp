/*
 * Tints a light by how far an animation has played. `OnCreate` finds the light on the node's item
 * or prop and gives each colour a position from 0 to 1. Each tick finds the two positions around
 * the present frame and blends their colours, for the light and for its raster sprite if it has
 * one.
 */
#include "behaviours/AnimationLightSyncer.h"

#include "engine/render/SpriteRenderer.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "presentation/light/LightSource.h"
#include "tappables/EffectObject.h"

DESCRIBE(AnimationLightSyncer, Behaviour, animator, colors);

void AnimationLightSyncer::OnCreate() {
  if (Ref<Item> item = GetComponent<Item>()) {
    ownerLight_ = &item->LightComponent;
  } else if (Ref<EffectObject> prop = GetComponent<EffectObject>()) {
    ownerLight_ = &prop->LightComponent;
  }
  if (ownerLight_ && !ownerLight_->Enabled) Log::Warning("{}'s LightSource isn't actually enabled!", node()->Name);
  // Three colours lie at 0, 0.5 and 1.
  for (int i = 0; i < colors.Count(); ++i)
    colorPositionsAlongAnimation_.Add(static_cast<float>(i) / (colors.Count() - 1));
  updateRasterLight_ = ownerLight_ && ownerLight_->RasterLight;
}

void AnimationLightSyncer::Tick() {
  if (!ownerLight_) return;
  // Frame 3 with a last frame of 4 gives 0.75; among three colours that is halfway from the second
  // to the third.
  const float p = static_cast<float>(animator->CurrentFrame) / static_cast<float>(animator->LastFrame());
  int first = 0, second = 0;
  for (int i = 1; i < colorPositionsAlongAnimation_.Count(); ++i) {
    if (colorPositionsAlongAnimation_[i - 1] <= p && p <= colorPositionsAlongAnimation_[i]) {
      first = i - 1;
      second = i;
      break;
    }
  }
  const float from = colorPositionsAlongAnimation_[first], to = colorPositionsAlongAnimation_[second];
  // If no pair encloses `p`, both indices are still 0, and this check avoids dividing by zero and
  // yields the first colour.
  const float u = to == from ? 0 : (p - from) / (to - from);
  const Color color = Lerp(Color(colors[first]), Color(colors[second]), u);
  // What it lights takes the new colour as it is drawn; a colour that stays asks nothing of them.
  if (ownerLight_->lightColor != color) ownerLight_->MarkDirty();
  ownerLight_->lightColor = color;
  if (updateRasterLight_) {
    Ref<SpriteRenderer> sprite = ownerLight_->RasterLight;
    // The sprite keeps its own alpha; only its hue follows the light.
    sprite->Tint = Color(color.r, color.g, color.b, sprite->Tint.a);
  }
}
