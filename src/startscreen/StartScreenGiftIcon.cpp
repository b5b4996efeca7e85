/*
 * Fits a speech bubble to its translated text, pops it in from nothing and passes a tap on to the
 * play button above it in the hierarchy. The play button receives a blank touch marked as inside,
 * so it treats the tap as its own.
 */
#include "startscreen/StartScreenGiftIcon.h"

#include "engine/animation/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "frame/RecursiveAdditions.h"
#include "graphics/meshes/NineSliceSVGMesh.h"
#include "kit/locale/Locale.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "startscreen/PlayButton.h"

DESCRIBE(StartScreenGiftIcon, Behaviour, _touchArea);

void StartScreenGiftIcon::OnCreate() {
  if (Ref<TouchInputParser> parser = GetComponent<TouchInputParser>()) {
    parser->OnRelease.Add(this, &StartScreenGiftIcon::OnTapped);
  }
}

void StartScreenGiftIcon::OnFirstFrame() {
  // Must come before the scale is set to 0, because the bubble is fitted by world bounds, which
  // would collapse with it.
  LocalizeNotificationText();
  const Vec3 scale = transform()->LocalScale();
  transform()->SetLocalScale(Vec3(0));
  Tweens::Scale(node(), scale, kPopInSeconds).SetEase(Ease::OutBack);
}

void StartScreenGiftIcon::LocalizeNotificationText() {
  const std::string text = Kelo::Locale::Locale::GetLocalizedString("VIMO_GIFTS_TOOLTIP");
  Ref<NineSliceSVGMesh> background = GetComponentInChildren<NineSliceSVGMesh>(Search::IncludeInactive);
  Ref<TextRenderer> label = GetComponentInChildren<TextRenderer>(Search::IncludeInactive);
  if (!background || !label) return;
  Ref<MeshRenderer> backgroundRenderer = background->GetComponent<MeshRenderer>();
  if (!backgroundRenderer) return;
  const Bounds before = backgroundRenderer->WorldBounds();
  // Taken before the text changes, as the difference between the two right edges is what the
  // bubble has to grow by.
  const float rightBefore = label->WorldBounds().Max().x;
  label->Text = text;
  const float rightAfter = label->WorldBounds().Max().x;
  Vec3 max = before.Max();
  // Only the right edge moves, which keeps the padding around the text. If the label's edge goes
  // from 3 to 4.5, a background that ended at 3.2 now ends at 4.7; a shorter translation shrinks
  // it in the same way.
  max.x += rightAfter - rightBefore;
  background->ResizeMesh(Bounds::FromMinMax(before.Min(), max));
  // Comes last, so that the touch area is measured from the resized bubble.
  if (_touchArea) _touchArea->SetSizeToBounds(RecursiveAdditions::TotalBounds(node(), true, true));
}

void StartScreenGiftIcon::OnTapped(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  // Wherever the finger was lifted, a touch that began on the bubble starts the game.
  if (Ref<PlayButton> play = GetComponentInParent<PlayButton>(Search::IncludeInactive)) play->OnRelease(VTouch{}, true);
}
