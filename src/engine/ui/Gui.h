#pragma once

#include "engine/core/Event.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Texture;
class UiGraphic;

/// The immediate-mode pass: pictures and labels drawn afresh in every frame, over all cameras and canvases.
/// Coordinates are pixels from the screen's upper left corner, with y downwards.
namespace Gui {

/// The functions below work only inside this event's handlers.
extern Event<> OnDraw;

/// What has a smaller depth is drawn on top. It holds until it is set again, and starts each frame at 0.
void SetDepth(int depth);
void DrawTexture(Rect area, Ref<Texture> texture, Color tint = Color::White());
/// Stretches the graphic's own rectangle over `area`.
void DrawGraphic(Rect area, Ref<UiGraphic> graphic);
void DrawLabel(Vec2 upperLeft, std::string_view text, const TextStyle& style);

}  // namespace Gui
}  // namespace engine
