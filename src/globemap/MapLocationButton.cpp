/*
 * Lets a building react to touch and enters its location on a clean tap. A press marks the tap as
 * valid and pushes the squash; moving beyond the parser's threshold cancels it with a release
 * sound; a release inside passes SceneTitle to the globe map controller. While active, the button
 * also keeps a zoom target registered with the map camera under that same title.
 */
#include "globemap/MapLocationButton.h"

#include "behaviours/RandomizedAudioClip.h"
#include "behaviours/Squash.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Camera.h"
#include "frame/LoadingManager.h"
#include "frame/ResourcePackageMap.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapCamera.h"
#include "globemap/GlobeMapController.h"
#include "globemap/SkewableMapObject.h"
#include "globemap/SkewedMapInputArea.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(MapLocationButton, Behaviour, SceneTitle, ZoomTransform, touchParser, squashAmount);

namespace {

constexpr float kAddedSquashSpeed = 5;  ///< Pulses a second.

// Takes a pointer to a member, so that the caller names the clip set and the checks for a missing
// map, set or clip stay in one place. Any of these missing means silence.
void PlayMapClip(Ref<RandomizedAudioClip> ResourcePackageMap::* clips) {
  if (!ResourcePackageMap::IsPresent()) return;
  const Ref<RandomizedAudioClip> variations = ResourcePackageMap::Instance().Get()->*clips;
  if (const Ref<SoundClip> clip = variations ? variations->GetClip() : nullptr)
    AudioManager::Play(AudioParams::Create(clip));
}

}  // namespace

// The building's own squash, or one made for it, pulses with its district and gives under the finger.
void MapLocationButton::OnFirstFrame() {
  const Ref<SkewedMapInputArea> area = GetComponent<SkewedMapInputArea>();
  const Ref<Node> building = area && area->TargetBoundsObject ? area->TargetBoundsObject->node() : node();
  squash = building->GetComponent<Squash>();
  // A squash that the building already has keeps its own values; only one made here gets
  // squashAmount and the pulse speed, and is added to the district.
  if (squash) return;
  squash = building->AddComponent<Squash>([this](Squash& added) {
    added.MaxAmount = squashAmount;
    added.Speed = kAddedSquashSpeed;
  });
  // The district comes from Init, which must therefore run before the first frame for the new
  // squash to join it.
  if (district) district->AddSquash(squash);
}

void MapLocationButton::PlayReleaseSoundOnce() {
  // OnMove keeps being called by moves and holds after the finger has slid away, so without this
  // flag the sound would repeat. OnPick clears it for the next press.
  if (hasPlayedReleaseSound) return;
  hasPlayedReleaseSound = true;
  PlayMapClip(&ResourcePackageMap::ReleaseLocation);
}

void MapLocationButton::OnActivate() {
  // A parser that was already assigned is kept; the node's own is only the fallback.
  if (!touchParser) touchParser = GetComponent<TouchInputParser>();
  if (touchParser) {
    touchParser->OnPick.Add(this, &MapLocationButton::OnPick);
    touchParser->OnMove.Add(this, &MapLocationButton::OnMove);
    touchParser->OnHold.Add(this, &MapLocationButton::OnMove);
    touchParser->OnRelease.Add(this, &MapLocationButton::OnRelease);
  }
  if (const Ref<GlobeMapCamera> camera = GlobeMapCamera::Instance()) {
    camera->RegisterZoomTarget(SceneTitle, ZoomTransform ? ZoomTransform : transform());
  }
}

void MapLocationButton::OnDeactivate() {
  if (touchParser) {
    touchParser->OnPick.Remove(this, &MapLocationButton::OnPick);
    touchParser->OnMove.Remove(this, &MapLocationButton::OnMove);
    touchParser->OnHold.Remove(this, &MapLocationButton::OnMove);
    touchParser->OnRelease.Remove(this, &MapLocationButton::OnRelease);
  }
  // The target is removed by title, so SceneTitle must not change while the button is active.
  if (const Ref<GlobeMapCamera> camera = GlobeMapCamera::Instance()) camera->UnregisterZoomTarget(SceneTitle);
}

void MapLocationButton::OnPick(const VTouch& touch, bool /*inside*/) {
  if (LoadingManager::LockGuiInteractions) return;
  PlayMapClip(&ResourcePackageMap::TapLocation);
  pickTouchPos = touch.Position;
  handlingValidTap = true;
  if (squash) squash->SetPushed(true);
  hasPlayedReleaseSound = false;
}

void MapLocationButton::OnMove(const VTouch& touch, bool /*inside*/) {
  if (LoadingManager::LockGuiInteractions) return;
  const Ref<Camera> camera = touchParser->TargetCamera ? touchParser->TargetCamera : Camera::Main();
  // The difference of the two converted points drops the camera's position and leaves the finger's
  // travel in world units.
  const Vec3 moved = camera->ScreenToWorld(touch.Position - pickTouchPos) - camera->ScreenToWorld(Vec3());
  if (Length(Vec2(moved.x, moved.y)) < touchParser->TouchMoveThreshold) return;
  handlingValidTap = false;
  if (squash) squash->SetPushed(false);
  PlayReleaseSoundOnce();
}

void MapLocationButton::OnRelease(const VTouch& /*touch*/, bool inside) {
  // Comes before the checks, so that the building springs back even when input was locked during
  // the press.
  if (squash) squash->SetPushed(false);
  const bool blocked = TouchParserManager::Exists() && TouchParserManager::Instance()->BlockAllInputs;
  if (LoadingManager::LockGuiInteractions || blocked || !handlingValidTap || !inside) return;
  // A cancelled tap has returned above, so this does not repeat the sound that OnMove played.
  PlayMapClip(&ResourcePackageMap::ReleaseLocation);
  if (ResourcePackageMap::IsPresent() && ResourcePackageMap::Instance()->EnterLocation)
    AudioManager::Play(AudioParams::Create(ResourcePackageMap::Instance()->EnterLocation));
  // Cleared before entering, so that another release without a new press does not enter again.
  handlingValidTap = false;
  if (const Ref<GlobeMapController> controller = GlobeMapController::GetInstance()) controller->EnterScene(SceneTitle);
}
