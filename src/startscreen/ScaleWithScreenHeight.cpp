/*
 * Rescales its node on the first frame and whenever the screen's size differs from the one last
 * applied.
 */
#include "startscreen/ScaleWithScreenHeight.h"

#include "engine/ui/Canvas.h"
#include "engine/window/Screen.h"

DESCRIBE(ScaleWithScreenHeight, Behaviour, ReferenceHeight);

void ScaleWithScreenHeight::OnFirstFrame() { Apply(); }

void ScaleWithScreenHeight::Tick() {
  if (Screen::Size() != appliedScreen_) Apply();
}

void ScaleWithScreenHeight::Apply() {
  appliedScreen_ = Screen::Size();
  const Ref<Canvas> canvas = Canvas::Of(node());
  if (!canvas || canvas->ScaleFactor() <= 0 || ReferenceHeight <= 0) return;
  // Dividing by the canvas's factor cancels its own scaling: 1536 / 768 / 1.5 gives about 1.33.
  const float scale = Screen::Size().y / ReferenceHeight / canvas->ScaleFactor();
  node()->SetLocalScale(Vec3{scale, scale, 1});
}
