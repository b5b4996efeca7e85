#include "online/gifts/GiftsOnboardingBehaviour.h"

#include "engine/animation/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "frame/LoadingManager.h"
#include "frame/Onboarding.h"
#include "frame/RecursiveAdditions.h"
#include "graphics/meshes/NineSliceSVGMesh.h"
#include "kit/locale/Locale.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/gifts/HasPendingGiftsToggle.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"

DESCRIBE(GiftsOnboardingBehaviour, Behaviour, _touchArea);

constexpr float kShowDelay = 1;  ///< Seconds after the loading screen has gone.
constexpr float kSecondsBetweenBobs = 3;
constexpr float kBobSeconds = 0.4f;
constexpr float kBobAmount = 0.1f;
constexpr int kBobVibrations = 8;

void GiftsOnboardingBehaviour::OnCreate() {
  if (const Ref<TouchInputParser> parser = GetComponent<TouchInputParser>())
    parser->OnRelease.Add(this, &GiftsOnboardingBehaviour::OnTapped);
}

void GiftsOnboardingBehaviour::OnFirstFrame() {
  if (Onboarding::ShouldShowGiftTooltip()) {
    LocalizeNotificationText();
    _boppingAnimation = StartRoutine(ShowAndBop());
    return;
  }
  if (const Ref<HasPendingGiftsToggle> toggle = GetComponentInParent<HasPendingGiftsToggle>(Search::IncludeInactive))
    toggle->SetEnabled(false);
  node()->SetActive(false);
}

void GiftsOnboardingBehaviour::OnActivate() {
  GiftSerializationManager::OnReceiveGift.Add(this, &GiftsOnboardingBehaviour::OnReceivedGift);
}

void GiftsOnboardingBehaviour::OnDeactivate() {
  GiftSerializationManager::OnReceiveGift.Remove(this, &GiftsOnboardingBehaviour::OnReceivedGift);
  _boppingAnimation.Stop();
}

void GiftsOnboardingBehaviour::LocalizeNotificationText() {
  const Ref<NineSliceSVGMesh> background = GetComponent<NineSliceSVGMesh>();
  const Ref<MeshRenderer> backgroundRenderer = GetComponent<MeshRenderer>();
  const Ref<TextRenderer> label = GetComponentInChildren<TextRenderer>(Search::IncludeInactive);
  if (!background || !backgroundRenderer || !label) return;
  const Bounds before = backgroundRenderer->WorldBounds();
  const float rightBefore = label->WorldBounds().Max().x;
  label->Text = Kelo::Locale::Locale::GetLocalizedString("VIMO_GIFTS_TOOLTIP");
  Vec3 max = before.Max();
  max.x += label->WorldBounds().Max().x - rightBefore;
  background->ResizeMesh(Bounds::FromMinMax(before.Min(), max));
  if (_touchArea) _touchArea->SetSizeToBounds(RecursiveAdditions::TotalBounds(node(), true, true));
}

Routine GiftsOnboardingBehaviour::ShowAndBop() {
  transform()->SetLocalScale(Vec3(0));
  co_await Until{[] { return !LoadingManager::IsLoadingScreenVisible(); }};
  co_await Seconds{kShowDelay};
  Tweens::Scale(node(), Vec3(1), ShowHideDuration).SetEase(Ease::OutBack);
  while (true) {
    co_await Seconds{kSecondsBetweenBobs};
    if (const Ref<Node> parent = transform()->Parent())
      Tweens::PunchScale(parent, Vec3(kBobAmount), kBobSeconds, kBobVibrations, 1);
  }
}

void GiftsOnboardingBehaviour::Hide() {
  _boppingAnimation.Stop();
  Tweens::Scale(node(), Vec3(0), ShowHideDuration).SetEase(Ease::InBack);
}

void GiftsOnboardingBehaviour::OnReceivedGift() { Hide(); }

void GiftsOnboardingBehaviour::OnTapped(const VTouch& /*touch*/, bool /*insideTouchArea*/) { Hide(); }
