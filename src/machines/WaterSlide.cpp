/*
 * Takes in play objects attached to the top surfaces or the item container, lists each with its
 * own countdown, and lets it out at the bottom when that runs out. Each tick shrinks the riders,
 * works out which light each one has reached, shows those lights, and only then removes the
 * finished entries. Deactivation lets out at once whatever is still listed.
 */
#include "machines/WaterSlide.h"

#include "characters/Character.h"
#include "engine/render/MeshRenderer.h"
#include "frame/CSTransform.h"
#include "frame/TweenExtensions.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"

DESCRIBE(WaterSlide, ComponentContainer, duration, characterSurfaces, itemContainer, exitTransformCharacters,
         exitTransformItems, progressLights, exitSplashParticles, itemRotateDuration);

namespace {

constexpr float kDurationSpread = 0.75f;  ///< Seconds either way.
constexpr float kShrinkTime = 1;          ///< Seconds in which a rider vanishes into the tube.
constexpr Vec2 kItemSlideOff{-1.2f, -0.4f};
constexpr float kItemSlideTime = 0.1f;

void SetTouchBusy(Ref<PlaysetObject> object, bool busy) {
  if (object && object->TouchParser) object->TouchParser->TouchBusy = busy;
}

void SetScale(Ref<PlaysetObject> object, float scale) {
  if (const Ref<Node> look = object->ScaleComponent.ScaleTransform) look->SetLocalScale({scale, scale, scale});
}

}  // namespace

void WaterSlide::OnActivate() {
  ComponentContainer::OnActivate();
  for (Ref<VudizSurface> surface : characterSurfaces)
    if (surface) surface->DepthSorting.OnAttachPre.Add(this, &WaterSlide::AddAndLockObject);
  if (itemContainer) itemContainer->DepthSorting.OnAttachPre.Add(this, &WaterSlide::AddAndLockObject);
}

void WaterSlide::OnDeactivate() {
  // Handlers go first, so that no attach during the drops below can add to the list being walked.
  for (Ref<VudizSurface> surface : characterSurfaces)
    if (surface) surface->DepthSorting.OnAttachPre.Remove(this, &WaterSlide::AddAndLockObject);
  if (itemContainer) itemContainer->DepthSorting.OnAttachPre.Remove(this, &WaterSlide::AddAndLockObject);
  // What is still in the tube comes out whole, and is not seized again at the next activation.
  for (const SlidingObject& sliding : slidingObjects) {
    const Ref<PlaysetObject> object = sliding.playObject;
    if (!object) continue;
    if (const Ref<Node> look = object->ScaleComponent.ScaleTransform) look->SetLocalRotation({1, 0, 0, 0});
    SetScale(object, 1);
    SetTouchBusy(object, false);
    if (exitTransformCharacters) {
      const Vec3 exit = exitTransformCharacters->Position();
      CSTransform::SetXAndY(object->transform(), exit.x, exit.y);
    }
    object->DepthSorting.DetachFromParentDepthSorter();
    object->BoxCastDown();
  }
  slidingObjects.Clear();
  ComponentContainer::OnDeactivate();
}

void WaterSlide::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  objectsOnEachStep.Clear();
  for (int i = 0; i < progressLights.Count(); ++i) {
    objectsOnEachStep.Add(false);
    ShowLight(i, false);
  }
  if (!progressLights.Empty() && progressLights.Last())
    lastLightRenderer = progressLights.Last()->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
}

void WaterSlide::AddAndLockObject(Ref<ComponentContainer> cc) {
  const Ref<PlaysetObject> object = cc.As<PlaysetObject>();
  if (!object) return;
  if (cc.Is<Character>() || cc.Is<Item>()) SetTouchBusy(object, true);
  // With the default 2 seconds a trip lasts 1.25 to 2.75, longer than kShrinkTime, so a rider has
  // vanished before it comes out. `duration` must stay above the spread, since Slide passes over
  // an entry whose timer starts at zero or less.
  const float time = duration + Random::Float(-kDurationSpread, kDurationSpread);
  // At least 1, so that a slide without lights does not divide by zero.
  const float lights = static_cast<float>(std::max(progressLights.Count(), 1));
  slidingObjects.Add({.playObject = object, .timer = time, .duration = time, .timeBetweenLights = time / lights});
}

void WaterSlide::Tick() {
  // The last rider still lights the last lamp in the tick it leaves, so with the list empty one
  // more pass runs to switch it off; after that the slide idles.
  if (slidingObjects.Empty() && !LastLightShown()) return;
  for (int i = 0; i < objectsOnEachStep.Count(); ++i) objectsOnEachStep[i] = false;
  indexesToRemove.Clear();
  for (int i = 0; i < slidingObjects.Count(); ++i) Slide(slidingObjects[i], i);
  for (int i = 0; i < progressLights.Count(); ++i) ShowLight(i, objectsOnEachStep.HasIndex(i) && objectsOnEachStep[i]);
  // From the back, because removing an entry shifts those after it: with 0 and 2 finished, taking
  // 0 first would turn 2 into 1.
  for (int i = indexesToRemove.Count() - 1; i >= 0; --i) slidingObjects.RemoveAt(indexesToRemove[i]);
}

void WaterSlide::Slide(SlidingObject& sliding, int index) {
  if (sliding.timer <= 0) return;
  sliding.timer -= Time::Delta();
  const float inTube = sliding.duration - sliding.timer;
  if (sliding.playObject) SetScale(sliding.playObject, Lerp(1, 0, Clamp01(inTube / kShrinkTime)));
  // A trip of 2 seconds past 5 lights gives 0.4 each, so 1.1 seconds in lights index 2. The final
  // tick would compute 5 and is held at 4; with no lights, HasIndex rejects the result.
  const int light = Clamp(static_cast<int>(inTube / sliding.timeBetweenLights), 0, progressLights.Count() - 1);
  if (objectsOnEachStep.HasIndex(light)) objectsOnEachStep[light] = true;
  if (sliding.timer > 0) return;
  indexesToRemove.Add(index);
  LetOut(sliding);
}

// Characters are released at once at their exit; items stay busy until SlideAndDrop has moved
// them. Other play objects only leave their sorter and get their scale back.
void WaterSlide::LetOut(const SlidingObject& sliding) {
  const Ref<PlaysetObject> object = sliding.playObject;
  if (!object) return;
  object->DepthSorting.DetachFromParentDepthSorter();
  SetScale(object, 1);
  if (exitSplashParticles && exitTransformItems)
    Instantiate(exitSplashParticles, exitTransformItems->Position(), {1, 0, 0, 0}, exitTransformItems);
  if (const Ref<Character> character = object.As<Character>()) {
    SetTouchBusy(character, false);
    if (exitTransformCharacters) {
      const Vec3 exit = exitTransformCharacters->Position();
      CSTransform::SetXAndY(character->transform(), exit.x, exit.y);
    }
    character->BoxCastDown();
    character->HandsDown();
    character->ResetLimbAnimationsAndItemsInThem();
  } else if (const Ref<Item> item = object.As<Item>()) {
    if (exitTransformItems) {
      const Vec3 exit = exitTransformItems->Position();
      CSTransform::SetXAndY(item->transform(), exit.x, exit.y);
    }
    StartCountedRoutine(SlideAndDrop(item));
    // Turning runs on the item beside the slide's own routine, by default for 0.3 seconds against
    // 0.1 for the move.
    item->StartCountedRoutine(item->LerpAngle(0, itemRotateDuration));
  }
}

Routine WaterSlide::SlideAndDrop(Ref<Item> item) {
  if (exitTransformItems) {
    const Vec3 exit = exitTransformItems->Position();
    co_await TweenExtensions::LerpLinearToTransform(item, kItemSlideTime, exitTransformItems,
                                                    {exit.x + kItemSlideOff.x, exit.y + kItemSlideOff.y, exit.z});
  }
  // The item may have gone while the move was awaited.
  if (!item) co_return;
  SetTouchBusy(item, false);
  item->BoxCastDown();
}

// Switches renderers rather than nodes, which is also what LastLightShown reads. `index` must be
// valid in progressLights.
void WaterSlide::ShowLight(int index, bool shown) {
  const Ref<ComponentContainer> light = progressLights[index];
  if (!light) return;
  for (Ref<MeshRenderer> renderer : light->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
    renderer->SetEnabled(shown);
}

bool WaterSlide::LastLightShown() const { return lastLightRenderer && lastLightRenderer->IsEnabled(); }
