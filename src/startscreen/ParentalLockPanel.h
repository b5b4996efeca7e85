#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace engine {
class Canvas;
class SoundClip;
class SoundSource;
class UiButton;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

/// The keypad gate before what is for grown-ups: it asks for a year of birth and tells its listener whether the age
/// is an adult's. A wrong year shakes the panel. It has a landscape and a portrait layout, and takes the one that fits
/// the screen, also when the screen changes while it is open.
class ParentalLockPanel : public Behaviour {
 public:
  static constexpr float ROTATION_OFFSET = 22.5f;     ///< Degrees, of the panel while it is away.
  static constexpr float TRANSITION_DURATION = 0.5f;  ///< Seconds.
  static constexpr float MAX_OVERLAY_ALPHA = 0.43359375f;
  static constexpr float OVERLAY_LERP_DURATION = 0.6f;  ///< Seconds.
  /// Whole years, both included.
  static constexpr int kAdultAgeMin = 18;
  static constexpr int kAdultAgeMax = 110;

  enum class ButtonId { Cancel = -2, Delete = -1, Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine };
  enum class State { Hidden, Showing, Cancelled, Failure, Success, Shaking, ShakingFinished };

  /// Learns every change of the gate's state; the one who opened the gate listens.
  class IStateChangeListener {
   public:
    virtual ~IStateChangeListener() = default;
    virtual void ParentalLockAfterStateChange(State from, State to) = 0;
  };

  struct Button {
    Ref<UiButton> _button;
    ButtonId _id = ButtonId::Zero;
  };
  struct Keypad {
    Ref<UiRect> _transform;
    List<Button> _buttons;
  };
  struct Digits {
    Ref<UiRect> _transform;
    List<Ref<UiText>> _texts;
  };
  /// One arrangement of the gate, made in the scene.
  struct Layout {
    Ref<Node> _root;
    Ref<Canvas> _canvas;
    Ref<UiRect> _overlay;  ///< With an image and a button.
    Keypad _keypad;
    Ref<UiRect> _background;  ///< The panel, which moves and shakes.
    Button _cancel;
    Ref<UiText> _hi;
    Ref<UiText> _instructions;
    Digits _digits;
    Ref<UiText> _information;
  };

  Layout _portraitLayout;
  Layout _landscapeLayout;
  float _shakeDurationSeconds = 0.5f;
  std::string _instructionsText;
  std::string _infoText;
  std::string _title;
  Ref<SoundClip> _buttonTappedClip;
  Ref<SoundClip> _badInputClip;

  /// None when it has been destroyed.
  IStateChangeListener* StateChangeListener() const;
  /// A component that implements `IStateChangeListener`; each opener sets itself before it shows the gate.
  void SetStateChangeListener(Ref<Component> listener) { listener_ = listener; }
  const std::string& Title() const { return _title; }
  void SetTitle(const std::string& text);
  const std::string& InstructionsText() const { return _instructionsText; }
  void SetInstructionsText(const std::string& text);
  const std::string& InfoText() const { return _infoText; }
  void SetInfoText(const std::string& text);
  State CurrentState() const { return _state; }
  int CurrentDigit() const { return _currentDigit; }
  const Layout& SelectedLayout() const { return *_selectedLayout; }
  bool IsLandscape() const { return _selectedLayout == &_landscapeLayout; }

  /// Opens the gate, cleared, for `opener`, which implements `IStateChangeListener`: until it closes, the scene takes
  /// no touches and the parents' section hides its buttons.
  void OpenFor(Ref<Component> opener);
  /// What an opener does at each change of the gate's state: a wrong year shakes the gate and lets it be tried again;
  /// a cancel or an adult's year slides it away, gives the scene its touches back, and then tells `closed` whether
  /// the gate was passed. `closed` is dropped with `opener`.
  void FollowChange(State to, Ref<Component> opener, std::function<void(bool passed)> closed);

  void ResetDigits();
  /// Leaves the digits as they are: openers clear them first.
  void Show();
  void Hide();
  void Shake();
  /// From the keypad, with a `ButtonId`. Heard only while the gate shows.
  void OnButtonPressed(int buttonId);
  /// Whatever the screen's orientation, this moves the landscape layout's panel.
  void TransitionInLandscape();
  void TransitionOutLandscape(Action<> onCompleteCallback);

 protected:
  void OnCreate() override;

 private:
  void Tick() override;
  void SelectLayout();
  static void MirrorForRightToLeft(Layout& layout);
  /// Chooses the layout again when the screen's size has changed since it was chosen.
  void FollowScreenSize();
  void SetText(Ref<UiText> element, const std::string& text);
  void ShowTexts();
  void OnDigit(int digit);
  void OnDelete();
  void OnCancel();
  void CheckEntry();
  void ChangeState(State state);
  void PlayClip(Ref<SoundClip> clip, float pitch);
  void UpdateOverlayFade();
  void UpdateShake();
  void StartOverlayFade(float targetAlpha);
  float OffScreenY() const;
  Ref<UiImage> OverlayImage() const;
  Ref<UiButton> OverlayButton() const;

  static constexpr std::string_view _digitDefaultText = "_";
  static constexpr std::array<std::string_view, 10> _zeroToNine{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

  Ref<Component> listener_;
  Ref<SoundSource> _audioSource;
  Layout* _selectedLayout = &_landscapeLayout;
  int _screenWidth = 0;
  int _screenHeight = 0;
  int _currentDigit = 0;
  State _state = State::Hidden;
  Vec3 _backgroundPositionBeforeShake;
  float _shakeStartTime = 0;
  float _startPositionY = 0;
  /// Where each layout's panel was put in the scene, to come back to after a change of screen.
  Vec2 _portraitRestingPlace;
  Vec2 _landscapeRestingPlace;
  float _overlayTargetAlpha = 0;
  float _currentOverlayLerpTime = OVERLAY_LERP_DURATION;
  Ref<UiImage> _landscapeOverlayImage;
  Tween _slideTween;
};
