/*
 * Runs the gate as a state machine: `ChangeState` stores a state, switches the keys and tells the
 * listener, whose call to `FollowChange` picks the next step. A wrong year goes from `Failure` to
 * `Shaking`, then through `ShakingFinished` back to `Showing`; a cancel or a fitting year slides
 * the panel out and ends in `Hidden`. `Tick` drives the overlay fade, the shake and the watch on
 * the screen size, while tweens drive the slide. Texts and digits are written to the selected
 * layout only, so a change of layout must fill them in again.
 */
#include "startscreen/ParentalLockPanel.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/window/Screen.h"
#include "frame/CSTransform.h"
#include "kit/locale/Locale.h"
#include "placement/TouchParserManager.h"
#include "startscreen/AppLockedStartScreenPopup.h"
#include "startscreen/ReachKitVisibilityController.h"
#include "startscreen/RightToLeftLayout.h"

DESCRIBE_ENUM(ParentalLockPanel::ButtonId, Cancel, Delete, Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine);
DESCRIBE_ENUM(ParentalLockPanel::State, Hidden, Showing, Cancelled, Failure, Success, Shaking, ShakingFinished);
DESCRIBE(ParentalLockPanel::Button, void, _button, _id);
DESCRIBE(ParentalLockPanel::Keypad, void, _transform, _buttons);
DESCRIBE(ParentalLockPanel::Digits, void, _transform, _texts);
DESCRIBE(ParentalLockPanel::Layout, void, _root, _canvas, _overlay, _keypad, _background, _cancel, _hi, _instructions,
         _digits, _information);
DESCRIBE(ParentalLockPanel, Behaviour, _portraitLayout, _landscapeLayout, _shakeDurationSeconds, _instructionsText,
         _infoText, _title, _buttonTappedClip, _badInputClip);
DESCRIBE_METHODS(ParentalLockPanel, OnButtonPressed);

namespace {

constexpr const char* kMissingText = "Missing instructions localization";
// The tap's pitch rises with the digit, from 1 for zero by half an octave's worth.
constexpr float kDigitPitchRise = 0.5f;
constexpr float kDeletePitch = 0.7f;
constexpr float kCancelPitch = 0.5f;
// About 8 swings a second, so some 4 in the default half second of shaking.
constexpr float kShakeFrequency = 50;  ///< Radians a second.
// Added to the place of the frame before, so this is the largest step of one frame and not the
// width of the swing.
constexpr float kShakeAmplitude = 20;
constexpr float kSlideInDelay = 0.6f;  ///< Seconds, while the overlay darkens.

}  // namespace

// `listener_` is a plain component, so the cast looks for the interface on it; a component that
// does not implement it gives null and hears nothing.
ParentalLockPanel::IStateChangeListener* ParentalLockPanel::StateChangeListener() const {
  return listener_ ? dynamic_cast<IStateChangeListener*>(&*listener_) : nullptr;
}

void ParentalLockPanel::OnCreate() {
  // Only empty texts are filled in, so one set in the scene, or by a button created before this
  // panel, is kept.
  if (_title.empty()) _title = Kelo::Locale::Locale::GetLocalizedString("PARENTAL_LOCK_DEFAULT_TITLE", kMissingText);
  if (_instructionsText.empty()) {
    _instructionsText = Kelo::Locale::Locale::GetLocalizedString("PARENTAL_LOCK_INSTRUCTIONS", kMissingText);
  }
  if (_infoText.empty())
    _infoText = Kelo::Locale::Locale::GetLocalizedString("PARENTAL_LOCK_INFORMATION", kMissingText);
  if (RightToLeftLayout::Applies()) {
    MirrorForRightToLeft(_portraitLayout);
    MirrorForRightToLeft(_landscapeLayout);
  }
  // Must be taken before `SelectLayout`, which moves the panel to these places.
  if (_portraitLayout._background) _portraitRestingPlace = _portraitLayout._background->AnchoredPosition();
  if (_landscapeLayout._background) _landscapeRestingPlace = _landscapeLayout._background->AnchoredPosition();
  _screenWidth = Screen::Width();
  _screenHeight = Screen::Height();
  SelectLayout();
  Hide();
  _audioSource = GetComponent<SoundSource>();
  if (_landscapeLayout._overlay) _landscapeOverlayImage = _landscapeLayout._overlay->GetComponent<UiImage>();
}

void ParentalLockPanel::MirrorForRightToLeft(Layout& layout) {
  if (!layout._background) return;
  // The year, and the digits on their keys, keep their order: numbers read from the left in every language. The
  // texts, the keypad, its delete key and the cancel key change sides, and the delete key's arrow points the other way.
  std::vector<Ref<Node>> keep;
  for (const Ref<UiText> digit : layout._digits._texts) {
    if (digit) keep.push_back(digit->node());
  }
  for (const Button& key : layout._keypad._buttons) {
    if (!key._button) continue;
    if (key._id != ButtonId::Delete) {
      keep.push_back(key._button->node());
    } else {
      for (const Ref<Node> look : key._button->node()->Children()) RightToLeftLayout::TurnAround(look);
    }
  }
  RightToLeftLayout::Mirror(layout._background->node(), keep);
}

void ParentalLockPanel::SelectLayout() {
  // A square screen counts as portrait.
  const bool landscape = Screen::Height() < Screen::Width();
  _selectedLayout = landscape ? &_landscapeLayout : &_portraitLayout;
  Layout& other = landscape ? _portraitLayout : _landscapeLayout;
  if (other._root) other._root->SetActive(false);
  if (_selectedLayout->_root) _selectedLayout->_root->SetActive(true);
  ShowTexts();
  // The panel may have slid away when the screen changed: its place in the scene is where it rests.
  Ref<UiRect> panel = _selectedLayout->_background;
  if (!panel) return;
  // A running slide would go on moving the panel away from the place set next.
  _slideTween.Kill();
  panel->SetAnchoredPosition(landscape ? _landscapeRestingPlace : _portraitRestingPlace);
  // Laid out at once, so that the world height read below belongs to the new place.
  // `TransitionInLandscape` slides to that height.
  if (Ref<Canvas> canvas = Canvas::Of(panel->node())) canvas->LayOut();
  _startPositionY = panel->node()->Position().y;
}

void ParentalLockPanel::FollowScreenSize() {
  if (Screen::Width() == _screenWidth && Screen::Height() == _screenHeight) return;
  // `ResetDigits` clears the selected layout alone, so it runs once for the layout being left and
  // once for the new one. A year half typed is lost when the screen turns.
  ResetDigits();
  _screenWidth = Screen::Width();
  _screenHeight = Screen::Height();
  SelectLayout();
  ResetDigits();
}

void ParentalLockPanel::ShowTexts() {
  SetText(_selectedLayout->_hi, _title);
  SetText(_selectedLayout->_information, _infoText);
  SetText(_selectedLayout->_instructions, _instructionsText);
}

void ParentalLockPanel::SetText(Ref<UiText> element, const std::string& text) {
  if (!element) return;
  // The size is worked out here instead of by the element. It has to come before the text, which
  // is broken into lines for that size.
  element->BestFit = false;
  const Vec2 box = element->rect()->Size();
  element->FontSize =
      Kelo::Locale::Locale::BestFitFontSizeForText(text, element->Font, {element->MinSize, element->MaxSize}, box);
  element->Text = Kelo::Locale::Locale::GetStringConstrainedToWidth(text, element->Font,
                                                                    static_cast<float>(element->FontSize), box.x);
}

// The setters write to the selected layout and keep the string, from which `ShowTexts` fills the
// other layout when it is chosen.
void ParentalLockPanel::SetTitle(const std::string& text) {
  _title = text;
  SetText(_selectedLayout->_hi, text);
}

void ParentalLockPanel::SetInstructionsText(const std::string& text) {
  _instructionsText = text;
  SetText(_selectedLayout->_instructions, text);
}

void ParentalLockPanel::SetInfoText(const std::string& text) {
  _infoText = text;
  SetText(_selectedLayout->_information, text);
}

void ParentalLockPanel::ResetDigits() {
  _currentDigit = 0;
  for (const Ref<UiText>& field : _selectedLayout->_digits._texts) field->Text = _digitDefaultText;
}

void ParentalLockPanel::OpenFor(Ref<Component> opener) {
  SetTitle(Kelo::Locale::Locale::GetLocalizedString("PARENTAL_LOCK_DEFAULT_TITLE", "Parental lock"));
  // Set before `Show`, so that the opener already hears the change to `Showing`.
  SetStateChangeListener(opener);
  ResetDigits();
  Show();
  TouchParserManager::Instance()->BlockAllInputs = true;
  // Comes after `Show`, which may choose the layout again and put the panel back at rest; the
  // slide has to start after that.
  TransitionInLandscape();
  const auto reachKit = Scenes::Find<ReachKitVisibilityController>(Search::IncludeInactive);
  if (reachKit) reachKit->HideReachKit();
}

void ParentalLockPanel::FollowChange(State to, Ref<Component> opener, std::function<void(bool passed)> closed) {
  switch (to) {
    case State::Failure: Shake(); break;
    case State::ShakingFinished:
      ResetDigits();
      Show();
      break;
    case State::Cancelled:
    case State::Success: {
      const bool passed = to == State::Success;
      // The rest waits until the panel is away. `closed` runs last, so the button's action starts
      // with the gate hidden and the touches given back.
      TransitionOutLandscape(Action<>(opener, [this, passed, closed = std::move(closed)] {
        Hide();
        TouchParserManager::Instance()->BlockAllInputs = false;
        // A locked game keeps the parents' section hidden under its popup.
        const auto lock = Scenes::Find<AppLockedStartScreenPopup>(Search::IncludeInactive);
        const auto reachKit = Scenes::Find<ReachKitVisibilityController>(Search::IncludeInactive);
        if (reachKit && !(lock && lock->IsBlockingApp())) reachKit->ShowReachKit();
        closed(passed);
      }));
      break;
    }
    // `Hidden`, `Showing` and `Shaking` follow from calls made here or by the opener and need no
    // answer.
    default: break;
  }
}

void ParentalLockPanel::Show() {
  // A screen that changed while the gate was away would leave its resting place stale.
  FollowScreenSize();
  // Comes after the screen check, so that the keys of the layout now in use are switched on.
  ChangeState(State::Showing);
  if (_selectedLayout->_canvas) _selectedLayout->_canvas->SetEnabled(true);
  if (_selectedLayout->_overlay) _selectedLayout->_overlay->node()->SetActive(true);
}

void ParentalLockPanel::Hide() {
  ChangeState(State::Hidden);
  if (_selectedLayout->_canvas) _selectedLayout->_canvas->SetEnabled(false);
  if (_selectedLayout->_overlay) _selectedLayout->_overlay->node()->SetActive(false);
}

void ParentalLockPanel::Shake() {
  ChangeState(State::Shaking);
  _shakeStartTime = Time::Now();
  // `UpdateShake` adds to the position frame by frame, so only this copy brings the panel back
  // exactly.
  if (_selectedLayout->_background)
    _backgroundPositionBeforeShake = _selectedLayout->_background->node()->LocalPosition();
  PlayClip(_badInputClip, 1);
}

// The ids of the digit keys are the digits themselves, 0 to 9, while -1 deletes and -2 cancels.
// Any other id reaches `OnDigit`, where `at` throws. Taps during the shake or the slide out are
// dropped.
void ParentalLockPanel::OnButtonPressed(int buttonId) {
  if (_state != State::Showing) return;
  switch (static_cast<ButtonId>(buttonId)) {
    case ButtonId::Delete: OnDelete(); break;
    case ButtonId::Cancel: OnCancel(); break;
    default: OnDigit(buttonId);
  }
}

void ParentalLockPanel::OnDigit(int digit) {
  const List<Ref<UiText>>& fields = _selectedLayout->_digits._texts;
  if (_currentDigit >= fields.Count()) return;
  fields[_currentDigit]->Text = _zeroToNine.at(static_cast<size_t>(digit));
  ++_currentDigit;
  // The last digit submits the year; there is no confirm key. This can change the state before the
  // call returns.
  if (_currentDigit == fields.Count()) CheckEntry();
  // 0 plays at 1, 5 at 1.25 and 9 at 1.45.
  PlayClip(_buttonTappedClip, 1 + (static_cast<float>(digit) / 10) * kDigitPitchRise);
}

void ParentalLockPanel::OnDelete() {
  // `_currentDigit` is the next field to fill, so the step back lands on the last one typed. With
  // nothing typed, the first field is blanked again and the sound still plays.
  if (_currentDigit > 0) --_currentDigit;
  const List<Ref<UiText>>& fields = _selectedLayout->_digits._texts;
  if (_currentDigit < fields.Count()) fields[_currentDigit]->Text = _digitDefaultText;
  PlayClip(_buttonTappedClip, kDeletePitch);
}

void ParentalLockPanel::OnCancel() {
  ChangeState(State::Cancelled);
  PlayClip(_buttonTappedClip, kCancelPitch);
}

void ParentalLockPanel::CheckEntry() {
  int year = 0;
  for (const Ref<UiText>& field : _selectedLayout->_digits._texts) {
    const auto digit = std::find(_zeroToNine.begin(), _zeroToNine.end(), field->Text);
    // The place in `_zeroToNine` is the digit's value: 1, 9, 8, 4 builds 1, 19, 198, 1984. Every
    // field is filled by now, so each search finds its digit.
    year = year * 10 + static_cast<int>(digit - _zeroToNine.begin());
  }
  // Calendar years only: in 2024, a birth year of 2006 gives 18 and passes before the birthday
  // too, while 2007 gives 17 and fails.
  const int age = Time::Local().year - year;
  ChangeState(age >= kAdultAgeMin && age <= kAdultAgeMax ? State::Success : State::Failure);
}

void ParentalLockPanel::ChangeState(State state) {
  const State from = _state;
  // Stored before the listener is told, because the listener may call back into this method. On a
  // wrong year, `Failure` leads to `Shaking` inside this call, so `_state` may no longer be
  // `state` when it returns.
  _state = state;
  const bool showing = state == State::Showing;
  if (_selectedLayout->_cancel._button) _selectedLayout->_cancel._button->SetInteractable(showing);
  for (const Button& key : _selectedLayout->_keypad._buttons) {
    if (key._button) key._button->SetInteractable(showing);
  }
  if (IStateChangeListener* listener = StateChangeListener()) listener->ParentalLockAfterStateChange(from, state);
}

void ParentalLockPanel::PlayClip(Ref<SoundClip> clip, float pitch) {
  if (!_audioSource || !clip) return;
  _audioSource->Clip = clip;
  _audioSource->Pitch = pitch;
  _audioSource->Play();
}

void ParentalLockPanel::Tick() {
  // Nothing is followed while hidden, which is why `Show` checks the screen itself.
  if (_state == State::Hidden) return;
  UpdateOverlayFade();
  FollowScreenSize();
  if (_state == State::Shaking) UpdateShake();
  // The device's back key cancels like the cancel key, and likewise only in `Showing`, so it
  // cannot start a second slide out.
  if (_state == State::Showing && Input::WentUp(Key::Escape)) OnCancel();
}

void ParentalLockPanel::UpdateOverlayFade() {
  if (_currentOverlayLerpTime >= OVERLAY_LERP_DURATION) return;
  if (_landscapeOverlayImage) {
    // Each step starts from the alpha reached so far, with a share that grows with time, so the
    // fade is not linear.
    _landscapeOverlayImage->SetAlpha(
        Lerp(_landscapeOverlayImage->color.a, _overlayTargetAlpha, _currentOverlayLerpTime / OVERLAY_LERP_DURATION));
  }
  _currentOverlayLerpTime += Time::Delta();
}

void ParentalLockPanel::UpdateShake() {
  Ref<Node> panel = _selectedLayout->_background ? _selectedLayout->_background->node() : Ref<Node>();
  if (Time::Now() - _shakeStartTime > _shakeDurationSeconds) {
    if (panel) panel->SetLocalPosition(_backgroundPositionBeforeShake);
    // The listener answers this by clearing the digits and showing the gate again. The panel is
    // put back first.
    ChangeState(State::ShakingFinished);
    return;
  }
  if (!panel) return;
  Vec3 position = panel->LocalPosition();
  position.x += std::sin(Time::Now() * kShakeFrequency) * kShakeAmplitude;
  panel->SetLocalPosition(position);
}

Ref<UiImage> ParentalLockPanel::OverlayImage() const { return _landscapeOverlayImage; }

Ref<UiButton> ParentalLockPanel::OverlayButton() const {
  return _landscapeLayout._overlay ? _landscapeLayout._overlay->GetComponent<UiButton>() : Ref<UiButton>();
}

// A finished fade has its time at about 0.6, which becomes 0 and gives a full new fade; one turned
// back after 0.2 seconds goes to 0.4 and has 0.2 left.
void ParentalLockPanel::StartOverlayFade(float targetAlpha) {
  _overlayTargetAlpha = targetAlpha;
  // A fade that is still running turns back from where it is, over the time it has run.
  _currentOverlayLerpTime = OVERLAY_LERP_DURATION - _currentOverlayLerpTime;
  if (Ref<UiButton> button = OverlayButton()) button->SetInteractable(false);
}

// The height at which the panel is wholly below the screen, in world units. The full diagonal is
// taken off, so that no corner shows while the panel is turned: with the bottom at -300 and a
// panel of 600 by 800, the diagonal is 1000 and the result -1300. The callers check first that
// there is a panel.
float ParentalLockPanel::OffScreenY() const {
  Ref<UiRect> panel = _landscapeLayout._background;
  const std::array<Vec3, 4> corners = panel->WorldCorners();
  const float diagonal = glm::length(corners[2] - corners[0]);
  Ref<Canvas> canvas = Canvas::Of(panel->node());
  const float bottom = canvas ? canvas->ScreenToWorld({0, 0}).y : 0;
  return bottom - diagonal;
}

void ParentalLockPanel::TransitionInLandscape() {
  // The fade starts from the image's present alpha, so it has to be cleared first.
  if (Ref<UiImage> image = OverlayImage()) image->SetAlpha(0);
  StartOverlayFade(MAX_OVERLAY_ALPHA);
  Ref<UiRect> panel = _landscapeLayout._background;
  if (!panel) return;
  CSTransform::SetY(panel->node(), OffScreenY());
  CSTransform::SetLocalEulerAngleZ(panel->node(), ROTATION_OFFSET);
  // Kept so that `SelectLayout` can stop the slide when the screen changes.
  _slideTween =
      Tweens::MoveY(panel->node(), _startPositionY, TRANSITION_DURATION).SetEase(Ease::OutBack).SetDelay(kSlideInDelay);
  Tweens::LocalRotate(panel->node(), Vec3(0), TRANSITION_DURATION)
      .SetEase(Ease::OutBack)
      .SetDelay(kSlideInDelay)
      .OnComplete(this, [this] {
        // The overlay's button, switched off by `StartOverlayFade`, works again only once the
        // panel is in place, about 1.1 seconds after opening.
        if (Ref<UiButton> button = OverlayButton()) button->SetInteractable(true);
      });
}

void ParentalLockPanel::TransitionOutLandscape(Action<> onCompleteCallback) {
  StartOverlayFade(0);
  Ref<UiRect> panel = _landscapeLayout._background;
  if (!panel) {
    // Without a panel there is nothing to wait for, but the callback must still run:
    // `FollowChange` hides the gate and gives the touches back in it.
    onCompleteCallback();
    return;
  }
  _slideTween = Tweens::MoveY(panel->node(), OffScreenY(), TRANSITION_DURATION).SetEase(Ease::InBack);
  // The turn takes as long as the slide, and its end stands for the end of both.
  Tweens::LocalRotate(panel->node(), Vec3(0, 0, ROTATION_OFFSET), TRANSITION_DURATION)
      .SetEase(Ease::InBack)
      .OnComplete(this, [onCompleteCallback] { onCompleteCallback(); });
}
