#include "startscreen/ScaleRectTransformToSafeArea.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Screen.h"

DESCRIBE(ScaleRectTransformToSafeArea, Behaviour);

void ScaleRectTransformToSafeArea::OnFirstFrame() {
  Ref<UiRect> rect = GetComponent<UiRect>();
  if (!rect) return;
  Ref<Canvas> canvas = Canvas::Of(node());
  const float pixelsPerUnit = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  const Rect safe = Screen::SafeArea();
  const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  const Vec2 offsetMin = safe.Min() / pixelsPerUnit;
  const Vec2 offsetMax = (safe.Max() - screen) / pixelsPerUnit;
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  OnInsetsApplied.Raise(offsetMin, offsetMax);
}
