/*
 * Gives interface tests a small screen of known size, a helper that places graphics on its canvas
 * and one that steps a frame and captures what was drawn. An empty scene is loaded both before and
 * after a test, and the input queue and screen size are reset, so that nothing carries over to the
 * next one.
 */
#pragma once

#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/window/Screen.h"
#include "tests/support/Support.h"

/// A black screen of 400 by 200 pixels, with an overlay canvas whose units are those pixels.
class InterfaceTest : public testing::Test {
 protected:
  InterfaceTest() {
    Scenes::LoadNow("Empty", Data::Array());
    Screen::Set({400, 200});
    camera = Make<Camera>("Camera");
    camera->IsMain = true;
    // Half a height of 10 makes 20 world units fill 200 pixels, so one world unit is 10 pixels.
    camera->HalfHeight = 10;
    canvas = Node::Create("Canvas")->AddComponent<Canvas>([](Canvas& made) { made.ReferenceSize = {400, 200}; });
  }
  ~InterfaceTest() override {
    Scenes::LoadNow("Empty", Data::Array());
    InputQueue::Reset();
    Frame::Step();
    Screen::Set({});
  }

  /// `area` is measured from the parent's lower left corner.
  template <class Graphic = UiImage>
  Ref<Graphic> Add(Rect area, Ref<Component> parent = {}, Color color = Color::White()) {
    const Ref<Graphic> graphic = Make<Graphic>("Graphic", parent ? parent->node() : canvas->node());
    graphic->color = color;
    // With both anchors on one corner, the offsets alone set place and size, whatever the parent
    // measures.
    graphic->rect()->SetAnchors({}, {});
    graphic->rect()->SetOffsetMin(area.Min());
    graphic->rect()->SetOffsetMax(area.Max());
    return graphic;
  }

  static Ref<Texture> Picture() {
    Frame::Step();
    return Rendering::CaptureScreen();
  }

  Ref<Camera> camera;
  Ref<Canvas> canvas;
};
