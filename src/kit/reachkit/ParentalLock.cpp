/*
 * Runs the gate from its request to its answer. `Show` instantiates the gate, and `OnCreate` adds
 * the gestures and the dimming, draws a direction by lot and reads the texts. A two-finger swipe
 * only records whether it matched; the gate starts to close when the last finger lifts, or on
 * Escape. `Close` destroys the node after a short delay, and `OnDestroyed` then hands the recorded
 * result to the caller. Without a matching swipe that result is false.
 */
#include "kit/reachkit/ParentalLock.h"

#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/text/Font.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiGraphic.h"
#include "engine/window/Screen.h"
#include "kit/locale/LocaleService.h"
#include "kit/reachkit/DisplayMetricsUtil.h"
#include "kit/reachkit/Facade.h"
#include "kit/reachkit/FancyLabel.h"
#include "kit/reachkit/FingerGestures.h"
#include "kit/reachkit/FullscreenOverlay.h"

namespace Kelo::ReachKit {

DESCRIBE_ENUM(SwipeDirection, Right, Left, Up, Down);
DESCRIBE(ParentalLock, Behaviour, background, Direction);

namespace {

// Indexed by `ParentalLockSize`, so the order has to follow that enum: Small, Medium, Large.
constexpr float kGateScales[] = {1, 2, 4};  ///< For each size.

// At a scale of 1.
constexpr int kGateTitleSize = 20;
constexpr int kGateMessageSize = 13;
constexpr int kGateHintSize = 9;

constexpr Color kGateDimming(0, 0, 0, 0.5f);
constexpr Color kGateHintInk = Color32(0x73, 0x7b, 0x94);

// A language without texts of its own falls back to "default", so the file has to hold that entry.
Table<std::string, std::string> ReadGateTexts() {
  const Data languages = Data::FromJson(Files::ReadPackage(ParentalLock::kTextsPath).value_or(""), "localization");
  const auto& language = std::get<std::string>(Facade::DeviceInfo()["Language"]);
  const Data* texts = languages.Find(language);
  if (!texts) Log::Info("No language found for {}", language);
  return FromData<Table<std::string, std::string>>(texts ? *texts : languages["default"]);
}

}  // namespace

void ParentalLock::Show(Action<bool> onComplete) {
  if (visible) return;
  const Ref<ParentalLock> gate = Instantiate(Assets::Load<ParentalLock>("ParentalLock"));
  gate->onComplete_ = std::move(onComplete);
  // Set after loading, so that an exception on the way leaves the next call free to try again.
  visible = true;
}

// Large needs xhdpi and more than 800 pixels both ways. A screen of 1280 by 720 fails on its
// height and is Medium through its width.
ParentalLock::ParentalLockSize ParentalLock::Size() {
  using enum DisplayMetricsUtil::ResolutionType;
  const auto resolution = DisplayMetricsUtil::GetResolutionType();
  if (resolution == xhdpi && Screen::Width() > 800 && Screen::Height() > 800) return ParentalLockSize::Large;
  return resolution >= hdpi || Screen::Width() > 600 ? ParentalLockSize::Medium : ParentalLockSize::Small;
}

void ParentalLock::OnCreate() {
  gestures_ = Instantiate(Assets::Load<FingerGestures>("AndroidGestures/AK Finger Gestures Initializer"), node());
  node()->AddComponent<FullscreenOverlay>([](FullscreenOverlay& overlay) {
    overlay.Color = kGateDimming;
    overlay.GUIDepth = 1;
  });
  // Shifts of 0 to 3 give 1, 2, 4 and 8, the values of `SwipeDirection`. A shift of 4 would match
  // none, so the upper bound has to be exclusive.
  Direction = static_cast<SwipeDirection>(1 << Random::Int(0, 4));
  language_ = ReadGateTexts();
  font_ = Assets::Load<Font>(language_["parental-lock-font"]);
  // `std::stoi` throws when the text does not start with a number, so the chosen language needs
  // this entry.
  fontPadding_ = std::stoi(language_["parental-lock-font-padding"]);
}

void ParentalLock::OnActivate() {
  startTime_ = Time::Now();
  gestures_->OnFingerDown.Add(this, &ParentalLock::OnFingerDown);
  gestures_->OnFingerUp.Add(this, &ParentalLock::OnFingerUp);
  gestures_->OnTwoFingerSwipe.Add(this, &ParentalLock::OnTwoFingerSwipe);
  Gui::OnDraw.Add(this, &ParentalLock::OnDrawGui);
}

void ParentalLock::OnDeactivate() {
  gestures_->OnFingerDown.Remove(this, &ParentalLock::OnFingerDown);
  gestures_->OnFingerUp.Remove(this, &ParentalLock::OnFingerUp);
  gestures_->OnTwoFingerSwipe.Remove(this, &ParentalLock::OnTwoFingerSwipe);
  Gui::OnDraw.Remove(this, &ParentalLock::OnDrawGui);
}

void ParentalLock::OnDestroyed() {
  // Cleared before the callback runs, so that the callback may show another gate.
  visible = false;
  onComplete_(result_);
}

void ParentalLock::Tick() {
  if (Input::WentDown(Key::Escape)) StartClosing();
}

void ParentalLock::OnFingerDown() { Log::Info("OnFingerDown -> Fingers down: {}", ++fingersDown_); }

void ParentalLock::OnFingerUp(float timeHeld) {
  if (fingersDown_ == 0) return Log::Info("Finger up without being down");
  Log::Info("OnFingerUp -> Fingers down: {}", fingersDown_--);
  // Only a finger that came down after the gate opened may close it. When the gate is 2 seconds
  // old, a finger held for 1.5 counts, while one held for 3, or for infinity, does not.
  if (Time::Now() - startTime_ >= timeHeld && !FingerGestures::IsAnyFingerTouching()) StartClosing();
}

void ParentalLock::OnTwoFingerSwipe(SwipeDirection direction) {
  // Once closing has begun, the answer is fixed.
  if (!closing_) result_ = direction == Direction;
}

// The stored routine doubles as a flag, so Escape and a lifted finger cannot start two closings.
void ParentalLock::StartClosing() {
  if (!closing_) closing_ = StartRoutine(Close());
}

// The panel stays for 0.1 seconds more, then the dimming remains alone for 0.3 seconds before all
// is destroyed.
Routine ParentalLock::Close() {
  co_await Seconds(0.1f);
  guiActive_ = false;
  co_await Seconds(0.3f);
  Destroy(node());
}

void ParentalLock::OnDrawGui() {
  if (!guiActive_) return;
  const float scale = kGateScales[static_cast<int>(Size())];
  const Vec2 center = Screen::Size() / 2.f, size = background->rect()->Size() * scale;
  // `top` is measured from the centre, and each box reaches down to the panel's lower edge. In a
  // panel 200 high, the title starts 64 above the centre and its box is 164 high. Only the normal
  // font is given, so the texts have no bold or italic one to switch to.
  const auto drawText = [&](std::string_view text, int fontSize, float top, Color ink = Color::Black()) {
    FancyLabel::DrawTextWithSize({center.x - size.x / 2, center.y + top, size.x, size.y / 2 - top}, text, {font_},
                                 fontSize * scale, TextAlignment::Center, fontPadding_ * scale, ink);
  };
  Gui::SetDepth(0);
  Gui::DrawGraphic(Rect::FromMinMax(center - size / 2.f, center + size / 2.f), background);
  drawText(language_["parental-lock-title"], kGateTitleSize, -0.32f * size.y);
  drawText(Instruction(), kGateMessageSize, 6 * scale);
  if (!Input::UsesTouch()) drawText(language_["parental-lock-mouse-hint"], kGateHintSize, 50 * scale, kGateHintInk);
}

// The two arguments are colour markup for `FancyLabel`: black, and a green of 5, 200, 5.
std::string ParentalLock::Instruction() const {
  const std::string format = language_.GetOr("parental-lock-direction-" + Unicode::ToLower(EnumName(Direction)));
  return Locale::LocaleService::Format(format, {"#000000ff", "#05c805ff"});
}

}  // namespace Kelo::ReachKit
