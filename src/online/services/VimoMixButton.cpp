/*
 * Shows a downloaded picture as a button that slides in from the left, and opens the web-view
 * scene when it is pressed. Setup starts DownloadPicture, which calls SetUpForSize once the
 * picture is usable; that sets isInitiated, before which Tick does nothing and a release opens
 * nothing. The touch handlers choose targetScale, and Tick moves the scale towards it. A release
 * inside sets inTransition, which ends the scaling and blocks further releases while LoadVimoMix
 * changes the scene.
 */
#include "online/services/VimoMixButton.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"
#include "online/services/NolliNewsCallback.h"
#include "online/services/VimoMixSettingsFetcher.h"
#include "online/services/WebImage.h"
#include "placement/TouchInputParser.h"
#include "startscreen/MenuFeedback.h"
#include "startscreen/PlayButton.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE_ENUM(VimoMixButton::Size, Small, Medium, Large);
DESCRIBE(VimoMixButton, ComponentContainer, inTransition, isInitiated, buttonAnimationClip, buttonAnimation,
         moveTransform, mixVisual, targetPositionX, touchInputParser, lostTouch, originalScale, targetScale,
         pushedScale, pushScaleModifier, pushScaleModifierLarge, onReleaseAnimTrigger, newIndicatorHolder,
         newIndicatorVisual, smallIndicatorLocation, mediumIndicatorLocation, largeIndicatorLocation,
         smallIndicatorRotation, mediumIndicatorRotation, largeIndicatorRotation);

namespace {

// Local heights of the picture, in the units of the part that slides.
constexpr float kSmallHeight = 4.4f;
constexpr float kMediumHeight = 8;
constexpr float kReleaseSpeed = 1.5f;
constexpr float kSlideDelay = 2;  ///< Seconds after the picture has come.
constexpr float kSlideTime = 0.25f;
constexpr float kBadgeDelay = 0.5f;  ///< After the slide.
constexpr float kBadgeDropTime = 2;
constexpr float kBadgeDropHeight = 2;
constexpr float kBadgeSwing = 0.1f;  ///< The elastic drop's amplitude: the least there is, so it swings the least.
constexpr float kShrinkRate = 12;    ///< Back to its size after a press: quicker than it swells.
constexpr float kSwellRate = 6;

}  // namespace

void VimoMixButton::OnCreate() {
  ComponentContainer::OnCreate();
  DepthSorting.OverrideAddToBaseDepthHandlers();
  DepthSorting.Sort();
  // Badge and picture stay hidden until a picture has been downloaded and placed, so a failed
  // download shows neither.
  if (newIndicatorHolder) newIndicatorHolder->SetActive(false);
  if (mixVisual) mixVisual->node()->SetActive(false);
}

void VimoMixButton::OnActivate() {
  ComponentContainer::OnActivate();
  if (!touchInputParser) return;
  touchInputParser->OnPick.Add(this, &VimoMixButton::OnPick);
  touchInputParser->OnMove.Add(this, &VimoMixButton::OnMove);
  touchInputParser->OnRelease.Add(this, &VimoMixButton::OnRelease);
}

void VimoMixButton::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  if (!touchInputParser) return;
  touchInputParser->OnPick.Remove(this, &VimoMixButton::OnPick);
  touchInputParser->OnMove.Remove(this, &VimoMixButton::OnMove);
  touchInputParser->OnRelease.Remove(this, &VimoMixButton::OnRelease);
}

void VimoMixButton::Setup(std::string pictureUrl, Size size, bool showNew) {
  if (newIndicatorHolder) newIndicatorHolder->SetActive(false);
  if (mixVisual) mixVisual->node()->SetActive(false);
  if (buttonAnimation && buttonAnimationClip) {
    buttonAnimation->AddClip(buttonAnimationClip, onReleaseAnimTrigger, kReleaseSpeed);
    buttonAnimation->Play();
  }
  StartRoutine(DownloadPicture(std::move(pictureUrl), size, showNew));
}

Routine VimoMixButton::DownloadPicture(std::string url, Size size, bool showNew) {
  const WebRequest request = WebRequest::Get(url, {.Timeout = kTimeout, .MaxBytes = kMaxPictureBytes});
  co_await request;
  if (!request.Error().empty()) {
    Log::Error("Failed to download image with error {}", request.Error());
    co_return;
  }
  Ref<Texture> picture = Texture::Decode(request.Body());
  // The sides are limited as well as the bytes of the request, since a small file can decode to a
  // very large picture.
  if (!picture || picture->Width() > kMaxPictureSide || picture->Height() > kMaxPictureSide) {
    Destroy(picture);
    Log::Error("Failed to download image with error: not a picture of at most {} pixels a side", kMaxPictureSide);
    co_return;
  }
  picture->Filter = TextureFilter::Smooth;
  picture->Wrap = TextureWrap::Clamp;
  // Made here, it would outlive the start screen: each visit would keep one more picture.
  mixVisual->Own(picture);
  // This must come before SetUpForSize, which reads the picture back from the quad's material to
  // get its aspect ratio.
  WebImage::ShowOnQuad(*mixVisual, picture);
  SetUpForSize(size);
  // Shown only after it has been placed off the screen, so that it is not seen at its former
  // position.
  mixVisual->node()->SetActive(true);
  if (showNew && newIndicatorHolder) {
    SetupNewIndicator(size);
    newIndicatorHolder->SetActive(true);
  }
}

void VimoMixButton::SetUpForSize(Size size) {
  const Ref<Texture> picture = mixVisual->SharedMaterial()->MainTexture();
  const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
  const Ref<Camera> camera = Camera::Main();
  const Vec3 corner = camera->ViewportToWorld({0, 1, 0});
  // The world size of one local unit, needed because the picture's scale is local while the corner
  // is in the world.
  const Vec3 unit = moveTransform->WorldScale();

  Vec3 scale = mixVisual->node()->LocalScale();
  // Large divides by the sliding part's scale to cancel it: with a half height of 10, a camera
  // scale of 1 and a part scale of 0.5, the local height is 40, which is 20 in the world.
  switch (size) {
    case Size::Small: scale.y = kSmallHeight; break;
    case Size::Medium: scale.y = kMediumHeight; break;
    // The whole height of the screen, whatever scale the part that slides has.
    case Size::Large: scale.y = 2 * camera->HalfHeight * camera->node()->WorldScale().y / unit.y; break;
  }
  // A picture of 800 by 400 pixels has an aspect of 2, so the small height of 4.4 gives a width of
  // 8.8.
  scale.x = aspect * scale.y;
  mixVisual->node()->SetLocalScale(scale);
  const float factor = size == Size::Large ? pushScaleModifierLarge : pushScaleModifier;
  const float halfWidth = scale.x / 2 * unit.x;  // in the world

  // Starts one whole width to the left of the screen's edge, so that the picture's right side just
  // touches that edge.
  moveTransform->SetPosition({corner.x - 2 * halfWidth, corner.y, moveTransform->Position().z});
  // Puts the picture's top left corner at the origin of the sliding part. Moving that origin to
  // the screen's corner then fits the picture there, and a press scales it from that corner.
  mixVisual->node()->SetLocalPosition({scale.x / 2, -scale.y / 2, mixVisual->node()->LocalPosition().z});

  originalScale = targetScale = moveTransform->LocalScale();
  pushedScale = {factor * originalScale.x, factor * originalScale.y, originalScale.z};
  targetPositionX = corner.x;
  isInitiated = true;

  Tweens::MoveX(moveTransform, targetPositionX, kSlideTime).SetDelay(kSlideDelay);
  if (!newIndicatorVisual) return;
  // The badge waits 2 units up and starts to fall after 2 + 0.25 + 0.5 = 2.75 seconds, half a
  // second after the slide has ended.
  newIndicatorVisual->SetLocalPosition({0, kBadgeDropHeight, 0});
  Tweens::LocalMoveY(newIndicatorVisual, 0, kBadgeDropTime)
      .SetDelay(kSlideDelay + kSlideTime + kBadgeDelay)
      .SetEase(Ease::OutElastic, kBadgeSwing);
}

void VimoMixButton::SetupNewIndicator(Size size) {
  const auto place = [&](Vec3 at, float degrees) {
    newIndicatorHolder->SetLocalPosition(at);
    // The angles are set in degrees, while the quaternion is built from radians.
    newIndicatorHolder->SetRotation(Quat(Vec3(0, 0, glm::radians(degrees))));
  };
  switch (size) {
    case Size::Small: return place(smallIndicatorLocation, smallIndicatorRotation);
    case Size::Medium: return place(mediumIndicatorLocation, mediumIndicatorRotation);
    case Size::Large: return place(largeIndicatorLocation, largeIndicatorRotation);
  }
}

void VimoMixButton::Tick() {
  if (!isInitiated || inTransition) return;
  const Vec3 scale = moveTransform->LocalScale();
  const float rate = scale.x > targetScale.x ? kShrinkRate : kSwellRate;
  // Each step is a share of the distance left: at 60 frames a second a tenth when swelling and a
  // fifth when shrinking, so the scale slows down as it nears its target.
  Vec3 next = Lerp(scale, targetScale, rate * Time::Delta());
  next.z = 1;
  moveTransform->SetLocalScale(next);
}

void VimoMixButton::OnPick(const VTouch& /*touch*/, bool /*inside*/) { targetScale = pushedScale; }

void VimoMixButton::OnMove(const VTouch& /*touch*/, bool inside) {
  // Leaving the button once spoils the press until the release: coming back neither swells it
  // again nor lets it open the page.
  if (inside || lostTouch) return;
  targetScale = originalScale;
  lostTouch = true;
}

void VimoMixButton::OnRelease(const VTouch& /*touch*/, bool inside) {
  if (!inside || lostTouch) {
    lostTouch = false;
    targetScale = originalScale;
    return;
  }
  if (inTransition || !isInitiated) return;
  // Set before the transition starts, so that a second release cannot start another. It also stops
  // Tick, which leaves the button at the scale it has reached.
  inTransition = true;
  if (buttonAnimation) buttonAnimation->Play(onReleaseAnimTrigger);
  MenuFeedback::PlayButtonClip();
  LoadingManager::Transition(LoadVimoMix(), false);
  Kelo::ReachKit::Facade::HideGUI(false);
  const Ref<PlayButton> play = PlayButton::GetInstance();
  // The transition has been started by now, so a missing play button is logged and does not keep
  // the page from opening.
  if (!play) return Log::Error("Could not find PlayButton");
  play->SetAsPressed();
  play->StopAllRoutines();
}

Routine VimoMixButton::LoadVimoMix() {
  if (!startScreenCharacters) startScreenCharacters = Scenes::Find<StartScreenCharacters>();
  if (startScreenCharacters) startScreenCharacters->ReturnCharacters();
  VimoMixSettingsFetcher::MarkLatestMixContentSeen();
  // Must be set before the scene loads, because NolliNewsCallback opens this address in its first
  // frame.
  NolliNewsCallback::WebViewURL = PlaysetPlugin::GetCurrentApp()->GetVimoMixUrl();
  if (const Shared<PlaysetScene> scene = PlaysetPlugin::GetWebViewScene()) LoadingManager::Load(scene->Title);
  co_return;
}
