/*
 * Shows, hides and fades the loading screen on behalf of the transitions in `LoadingManager`. The
 * themed parts are switched on and off rather than faded, and a white flash covers the moment of
 * the switch. Whether the screen counts as shown is read back from the background's node and
 * colour, so switching the parts is also what changes `IsFullyShown`. The methods that switch the
 * parts or the flash finish by updating the screen's own camera. `SetUpLoadingScreen` has to come
 * first, since it finds the icon's renderer and picks the first theme.
 */
#include "behaviours/FadeQuad.h"
#include "engine/audio/SoundListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "frame/DataAssetUtils.h"
#include "frame/Extensions.h"
#include "frame/GUICamera.h"
#include "frame/LoadingManager.h"
#include "frame/LoadingManagerSettings.h"
#include "frame/RoutineUtils.h"
#include "frame/ShowChance.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "placement/TouchParserManager.h"

// `Instance` calls this each time, and the flag lets only the first call through. It is set before
// the work begins, so a nested call returns at once.
void LoadingManager::SetUpLoadingScreen() {
  if (std::exchange(started_, true)) return;
  if (!IconSceneObject) {
    Log::Error("IconGameObject == null");
  } else {
    if (const Ref<SvgMeshInterface> icon = IconSceneObject->GetComponent<SvgMeshInterface>()) icon->RefreshMesh();
    iconRenderer_ = IconSceneObject->GetComponent<Renderer>();
    if (!iconRenderer_) Log::Error("iconRenderer == null (could not find Renderer on IconGameObject");
  }
  // The order matters: `SetRandomIcon` does nothing until the themed style is chosen, and choosing
  // it switches the graphics on, which `InstaClear` then hides.
  SetIconMaterial();
  SetRandomIcon();
  InstaClear();
}

LoadingManagerSettings& LoadingManager::Settings() {
  if (!settings_) {
    settings_ =
        DataAssetUtils::GetDataAssetFromResourcePath<LoadingManagerSettings>(LoadingManagerSettings::RESOURCE_PATH);
  }
  return *settings_;
}

void LoadingManager::TickLoadingScreen() {
  // Tried again on each tick for as long as the canvas has no camera, since a scene may have no
  // active one to offer yet.
  if (canvas_ && !canvas_->Camera) FindAndAttachToGUICamera();
  if (!IsFullyShown()) SVGMeshResource::Instance().ProcessRequest();
}

void LoadingManager::FindAndAttachToGUICamera() {
  Ref<GUICamera> marker = GUICamera::FindActive();
  if (!marker || !canvas_) return;
  if (Ref<Camera> camera = marker->GetComponent<Camera>()) canvas_->Camera = camera;
}

// A background that is switched off counts as 0 whatever its colour. `IsFullyShown` compares with
// exactly 1, so a background colour with an alpha of 0.99 would never count as fully shown.
float LoadingManager::BackgroundAlpha() const {
  return WexoQuad->node()->IsActiveInHierarchy() ? WexoQuad->color.a : 0;
}

bool LoadingManager::IsLoadingScreenVisible() { return instance_ && instance_->BackgroundAlpha() > 0; }

void LoadingManager::InstaClear() {
  SetQuadAlpha(0);
  SetIconAlpha(0);
  SetFadeQuadAlpha(0);
  SetWexoLoadingGraphicsActive(false);
  TouchParserManager::Instance()->BlockAllInputs = false;
  LockGuiInteractions = false;
}

void LoadingManager::InstaShow() {
  SetQuadAlpha(1);
  SetIconAlpha(1);
  SetFadeQuadAlpha(1);
  SetWexoLoadingGraphicsActive(true);
}

void LoadingManager::ShowAtOnce() {
  // Guarded, so that a theme which cannot be shown does not stop the transition.
  Guarded([this] { SetRandomIcon(); });
  SetFadeQuadAlpha(0);
  SetWexoLoadingGraphicsActive(true);
}

// Takes two halves of 0.8 seconds each, 1.6 in all. In the first the flash rises over what was
// there, and in the second it clears from what comes next; the themed parts are switched between
// the two, when the flash is at its strongest. A fade-in therefore has them off and then on, a
// fade-out on and then off. Sound and touches change only in the second half, through
// `EndOfFadeStep`.
Routine LoadingManager::FadeWhite(Fade fade) {
  if (fade == Fade::In) {
    Guarded([this] { SetRandomIcon(); });
  } else if (BackgroundAlpha() == 0) {
    // The flash has always cleared when a fade-out begins: it is the loading screen that must be up.
    Log::Info("Trying to fade out loading panel which is already faded out");
  }

  SetWexoLoadingGraphicsActive(fade == Fade::Out);
  for (float t : RoutineUtils::ZeroToOne(FADE_DURATION)) {
    SetFadeQuadAlpha(t);
    co_await NextFrame();
  }

  SetWexoLoadingGraphicsActive(fade == Fade::In);
  for (float t : RoutineUtils::ZeroToOne(FADE_DURATION)) {
    SetFadeQuadAlpha(1 - t);
    EndOfFadeStep(fade, t);
    co_await NextFrame();
  }
}

// Fading in, the volume falls with `t` but only once it is the lower value: from 0.6, a `t` of
// 0.25 leaves 0.6 and a `t` of 0.7 gives 0.3. Fading out, nothing happens up to 0.5; after that
// the volume follows `t`, so sound comes in at just over half.
void LoadingManager::EndOfFadeStep(Fade fade, float t) {
  if (fade == Fade::In) {
    // Never upwards: at launch the game is still silent.
    SoundListener::SetVolume(std::min(SoundListener::Volume(), 1 - t));
  } else if (t > 0.5f) {
    // Unblocking clears `ScreenIsFading`, so this happens once in a fade. Interface buttons stay
    // locked until `RunTransition` releases them.
    if (ScreenIsFading) UnblockTouches();
    SoundListener::SetVolume(t);
  }
}

Routine LoadingManager::FadeAlpha(float startAlpha, float endAlpha, Fade fade, bool isLastFade) {
  for (float t : RoutineUtils::ZeroToOne(FADE_DURATION)) {
    const float alpha = std::lerp(startAlpha, endAlpha, t);
    SetQuadAlpha(alpha);
    SetIconAlpha(alpha);
    // Without `isLastFade`, only the two alphas change, and sound and touches are left alone.
    if (isLastFade) EndOfFadeStep(fade, t);
    co_await NextFrame();
  }
}

// `InstaClear` and `InstaShow` call this in either style, so a missing quad or material is passed
// over without an error.
void LoadingManager::SetQuadAlpha(float alpha) {
  const Ref<Material> material = QuadRenderer ? QuadRenderer->OwnMaterial() : Ref<Material>();
  if (!material) return;
  material->SetColor(quadMaterialColorPropertyID_,
                     Extensions::WithAlpha(material->GetColor(quadMaterialColorPropertyID_), alpha));
}

void LoadingManager::SetIconAlpha(float alpha) {
  // The icon has a material once it shows a drawing.
  const Ref<Material> material = iconRenderer_ ? iconRenderer_->OwnMaterial() : Ref<Material>();
  if (!material) return;
  material->SetColor(iconMaterialColorPropertyID_,
                     Extensions::WithAlpha(material->GetColor(iconMaterialColorPropertyID_), alpha));
}

// Everything required is checked before anything changes, so a failure is logged and leaves the
// present style as it was.
void LoadingManager::SetIconMaterialStandalone() {
  LoadingManagerSettings* settings = nullptr;
  try {
    settings = &Settings();
  } catch (const ContentError&) {
    return Log::Error("settings == null");
  }
  if (!iconRenderer_) return Log::Error("iconRenderer == null");
  if (!IconAnimator) return Log::Error("IconAnimator == null");
  if (!settings->IconMaterial) return Log::Error("settings.IconMaterial == null");
  const Ref<MeshAnimationAsset> animation = settings->IconsAnimationAsset();
  if (!animation) return Log::Error("settings.IconsAnimationAsset == null");
  iconRenderer_->Materials = {settings->IconMaterial};
  IconAnimator->SetAnimation(animation);
  IconAnimator->AnimationAsset = animation;
  // Makes `SetRandomIcon` do nothing until `SetIconMaterial` chooses the themed style again.
  hasSetup_ = false;
  SetWexoLoadingGraphicsActive(false);
  IconSceneObject->SetActive(true);
  if (QuadRenderer) QuadRenderer->node()->SetActive(true);
}

uint64_t& LoadingManager::ThemeChance() {
  if (!themeChance_) themeChance_ = ShowChance::StreamFor(node()->Path());
  return *themeChance_;
}

void LoadingManager::SetRandomIconStandalone() {
  if (IconAnimator && IconAnimator->IsLoaded()) {
    const auto aside = ShowChance::Aside(ThemeChance());
    currentIconIndex_ = Random::Int(0, IconAnimator->LastIndex() + 1);
    IconAnimator->Jump(currentIconIndex_);
  }
  SetIconMaterial();
}

void LoadingManager::SetIconMaterial() {
  if (IconSceneObject) IconSceneObject->SetActive(false);
  if (QuadRenderer) QuadRenderer->node()->SetActive(false);
  SetWexoLoadingGraphicsActive(true);
  hasSetup_ = true;
}

void LoadingManager::SetRandomIcon() {
  if (hasSetup_) SetRandomIconWexo();
}

void LoadingManager::SetRandomIconWexo() {
  const WexoLoadingManagerSettingsItem& themed = Settings().WexoSettings;
  {
    // The braces end this right after the draw, so the mesh changes below run outside it.
    const auto aside = ShowChance::Aside(ThemeChance());
    // Kept in a member because `ShowHappyFace` later needs the happy face of the same theme that
    // is on show.
    currentTheme_ = MakeShared<CharacterThemeAsset>(Extensions::GetRandom(themed.CharacterThemeAssets));
  }
  const CharacterThemeAsset& theme = *currentTheme_;

  SetMeshOn(Clock, theme.ClockSVG);
  SetMeshOn(HoursHand, theme.ClockHoursSVG);
  SetMeshOn(MinutesHand, theme.ClockMinutesSVG);
  SetMeshOn(ClockMiddle, theme.ClockMiddleSVG);
  // Icons, shadows and animation frames are matched by index: five icons use frames 0 to 4. There
  // must be at least as many shadows and frames as icons.
  for (int i = 0; i < WexoIcons.Count(); ++i) {
    SetMeshOn(WexoIcons[i], theme.IconsAnimationAsset->frameReferences[i]);
    SetMeshOn(WexoIconShadows[i], theme.ShadowSVG);
  }
  SetMeshOn(Face, theme.NeutralSVG);
  SetMeshOn(WexoQuad, theme.BackgroundSVG);
}

void LoadingManager::SetMeshOn(const Ref<SvgMeshInterface>& part, const SVGMeshResource::Reference& reference) {
  part->SetMesh(reference.BundleName, reference.Filename32);
}

void LoadingManager::ShowHappyFace() { SetMeshOn(Face, currentTheme_->HappySVG); }

void LoadingManager::SetFadeQuadAlpha(float alpha) {
  // At 0 the flash is switched off altogether, which also lets the screen's camera sleep if the
  // themed parts are off.
  FadeQuad->node()->SetActive(alpha > 0);
  FadeQuad->SetAlpha(alpha);
  WakeViewWhileShown();
}

void LoadingManager::SetWexoLoadingGraphicsActive(bool active) {
  for (Ref<Node> part : {WexoIconsRoot, WexoQuad->node(), LoadingIconRoot}) part->SetActive(active);
  WakeViewWhileShown();
}

/// A camera looks at every renderer of the scene to find what it sees, so the screen's own sleeps while the screen
/// and its flash are hidden, when it would see nothing.
void LoadingManager::WakeViewWhileShown() {
  if (!view_) return;
  const bool shown = FadeQuad->node()->IsActiveSelf() ||
                     std::ranges::any_of(std::array{WexoIconsRoot, WexoQuad->node(), LoadingIconRoot},
                                         [](Ref<Node> part) { return part->IsActiveSelf(); });
  view_->SetEnabled(shown);
}
