#pragma once

#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "tests/support/Support.h"

/// An empty scene on a screen of 100 by 100 pixels, and the main camera that shows the world from (-5, -5) to (5, 5).
inline Ref<Camera> OpenTestView() {
  Scenes::LoadNow("Empty", Data::Array());
  Screen::Set({100, 100});
  const Ref<Camera> camera = Make<Camera>("Camera");
  camera->HalfHeight = 5;
  camera->IsMain = true;
  camera->node()->SetPosition({0, 0, -10});
  return camera;
}

/// Back to an empty scene and the screen as the tests found it.
inline void CloseTestView() {
  Scenes::LoadNow("Empty", Data::Array());
  Screen::Set({});
}

/// A test that draws through the test view's camera, and closes the view after.
class TestViewTest : public testing::Test {
 protected:
  TestViewTest() : camera(OpenTestView()) {}
  ~TestViewTest() override { CloseTestView(); }

  Ref<Camera> camera;
};
