#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

class KeloView;

/// Tweens of a view's UI position and of its rect's size. Their target is the view.
namespace KeloUITweeningExtensions {

Tween DOMove(Ref<KeloView> view, Vec2 endValue, float duration);
Tween DOMoveX(Ref<KeloView> view, float endValue, float duration);
Tween DOMoveY(Ref<KeloView> view, float endValue, float duration);
Tween DOResize(Ref<KeloView> view, Vec2 endValue, float duration);
Tween DOResizeX(Ref<KeloView> view, float endValue, float duration);
Tween DOResizeY(Ref<KeloView> view, float endValue, float duration);

}  // namespace KeloUITweeningExtensions
