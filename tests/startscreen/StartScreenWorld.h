#pragma once

#include "engine/Engine.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/UiRect.h"
#include "startscreen/ParentalLockPanel.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace engine {
class Camera;
}

/// An empty start scene on a 4:3 screen of 1024 by 768 pixels, with a camera, the desktop's parents' section and the
/// pieces of the menus made as content makes them.
class StartScreenWorld : public testing::Test {
 public:
  static constexpr int kDigits = 4;

 protected:
  StartScreenWorld();
  ~StartScreenWorld() override;

  /// The keypad gate, with a landscape and a portrait layout.
  static Ref<ParentalLockPanel> MakeGate();
  /// A node with the touch area, the parser and the squash that a start-screen button expects.
  static Ref<Node> MakeButtonNode(const std::string& name);
  /// Enters a year on the gate's keypad.
  static void EnterYear(Ref<ParentalLockPanel> gate, int year);
  static std::string ShownDigits(Ref<ParentalLockPanel> gate);
  /// Slides the gate away, or lets a shake end.
  static void WaitForGate() { Frame::StepSeconds(1.2f); }
  static void PressBackKey();
  /// The analytics events sent so far, a JSON object a line.
  static std::string Events();
  static void SetScreen(int width, int height);

  TestWorld world_;
  Ref<Camera> camera_;
};
