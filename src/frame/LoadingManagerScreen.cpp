#include "behaviours/FadeQuad.h"
#include "engine/audio/SoundListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/DataAssetUtils.h"
#include "frame/Extensions.h"
#include "frame/GUICamera.h"
#include "frame/LoadingManager.h"
#include "frame/LoadingManagerSettings.h"
#include "frame/RoutineUtils.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "placement/TouchParserManager.h"

void LoadingManager::SetUpLoadingScreen() {
  if (std::exchange(hasSetUp_, true)) return;
  SetWexoLoadingGraphicsActive(true);
  SetRandomIcon();
  InstaClear();
}

void LoadingManager::TickLoadingScreen() {
  if (canvas_ && !canvas_->Camera) FindAndAttachToGUICamera();
  if (!IsFullyShown()) SVGMeshResource::Instance().ProcessRequest();
}

void LoadingManager::FindAndAttachToGUICamera() {
  Ref<GUICamera> marker = Scenes::Find<GUICamera>();
  if (!marker || !canvas_) return;
  if (Ref<Camera> camera = marker->GetComponent<Camera>()) canvas_->Camera = camera;
}

float LoadingManager::BackgroundAlpha() const {
  return WexoQuad->node()->IsActiveInHierarchy() ? WexoQuad->color.a : 0;
}

bool LoadingManager::IsLoadingScreenVisible() { return instance_ && instance_->BackgroundAlpha() > 0; }

void LoadingManager::InstaClear() {
  SetFadeQuadAlpha(0);
  SetWexoLoadingGraphicsActive(false);
  TouchParserManager::Instance()->BlockAllInputs = false;
  LockGuiInteractions = false;
}

void LoadingManager::InstaShow() {
  SetFadeQuadAlpha(1);
  SetWexoLoadingGraphicsActive(true);
}

void LoadingManager::ShowAtOnce() {
  Guarded([this] { SetRandomIcon(); });
  SetFadeQuadAlpha(0);
  SetWexoLoadingGraphicsActive(true);
}

Routine LoadingManager::RunFade(Fade fade) {
  if (fade == Fade::In) {
    Guarded([this] { SetRandomIcon(); });
  } else if (FadeQuad->GetAlpha() == 0) {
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
    if (fade == Fade::In) {
      // Never upwards: at launch the game is still silent.
      SoundListener::SetVolume(std::min(SoundListener::Volume(), 1 - t));
    } else if (t > 0.5f) {
      if (ScreenIsFading) UnblockTouches();
      SoundListener::SetVolume(t);
    }
    co_await NextFrame();
  }
}

void LoadingManager::SetRandomIcon() {
  auto settings =
      DataAssetUtils::GetDataAssetFromResourcePath<LoadingManagerSettings>(LoadingManagerSettings::RESOURCE_PATH);
  currentTheme_ = MakeShared<CharacterThemeAsset>(Extensions::GetRandom(settings->WexoSettings.CharacterThemeAssets));
  const CharacterThemeAsset& theme = *currentTheme_;

  Clock->SetMesh(theme.ClockSVG);
  HoursHand->SetMesh(theme.ClockHoursSVG);
  MinutesHand->SetMesh(theme.ClockMinutesSVG);
  ClockMiddle->SetMesh(theme.ClockMiddleSVG);
  for (int i = 0; i < WexoIcons.Count(); ++i) {
    WexoIcons[i]->SetMesh(theme.IconsAnimationAsset->frameReferences[i]);
    WexoIconShadows[i]->SetMesh(theme.ShadowSVG);
  }
  Face->SetMesh(theme.NeutralSVG);
  WexoQuad->SetMesh(theme.BackgroundSVG);
}

void LoadingManager::ShowHappyFace() { Face->SetMesh(currentTheme_->HappySVG); }

void LoadingManager::SetFadeQuadAlpha(float alpha) {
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
