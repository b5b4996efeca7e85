#pragma once

#include "engine/Engine.h"

namespace engine {
class Font;
class UiGraphic;
}  // namespace engine

namespace Kelo::ReachKit {

class FingerGestures;
enum class SwipeDirection;

/// The gate that only grown-ups pass: it asks in writing for a two-finger swipe one way, and allows one attempt.
class ParentalLock : public Behaviour {
 public:
  enum class ParentalLockSize { Small, Medium, Large };

  /// The texts of each language, and of "default", as JSON.
  static constexpr char kTextsPath[] = "texts/localization.json";

  /// At most one gate shows at a time.
  static inline bool visible = false;

  /// Calls `onComplete` with the outcome when the gate has closed. Does nothing while a gate is showing.
  static void Show(Action<bool> onComplete);
  static ParentalLockSize Size();

  Ref<UiGraphic> background;   ///< Disabled, and with the size that it has on a small screen.
  SwipeDirection Direction{};  ///< The one asked for, chosen at random.

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  void Tick() override;

  void OnFingerDown();
  void OnFingerUp(float timeHeld);
  void OnTwoFingerSwipe(SwipeDirection direction);
  void StartClosing();
  Routine Close();
  void OnDrawGui();
  std::string Instruction() const;

  Ref<FingerGestures> gestures_;
  Ref<Font> font_;
  int fontPadding_ = 0;
  Table<std::string, std::string> language_;
  Action<bool> onComplete_;
  Routine closing_;
  bool guiActive_ = true;
  bool result_ = false;
  float startTime_ = 0;
  int fingersDown_ = 0;
};

}  // namespace Kelo::ReachKit
