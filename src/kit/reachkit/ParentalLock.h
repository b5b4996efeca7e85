#pragma once

#include "engine/Engine.h"

namespace engine {
class Font;
class Texture;
}  // namespace engine

namespace Kelo::ReachKit {

class FingerGestures;
enum class SwipeDirection;

/// The gate that only grown-ups pass: it asks in writing for a two-finger swipe one way, and allows one attempt.
class ParentalLock : public Behaviour {
 public:
  enum class ParentalLockSize { Small, Medium, Large };

  /// At most one gate shows at a time.
  static inline bool visible = false;

  /// Calls `onComplete` with the outcome when the gate has closed. Does nothing while a gate is showing.
  static void Show(Action<bool> onComplete);
  static ParentalLockSize Size();

  SwipeDirection Direction() const { return direction_; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  void Tick() override;

  void ReadLanguage();
  void OnFingerDown();
  void OnFingerUp(float timeHeld);
  void OnTwoFingerSwipe(SwipeDirection direction);
  Routine Close();
  void OnDrawGui();
  std::string Instruction() const;

  Ref<FingerGestures> gestures_;
  Ref<Font> font_;
  int fontPadding_ = 0;
  Ref<Texture> background_;
  Table<std::string, std::string> language_;
  Action<bool> onComplete_;
  SwipeDirection direction_{};
  bool guiActive_ = true;
  bool result_ = false;
  float startTime_ = 0;
  int fingersDown_ = 0;
};

}  // namespace Kelo::ReachKit
