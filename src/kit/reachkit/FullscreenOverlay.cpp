/*
 * Draws one colour from the origin to the screen's far corner on each GUI pass, and listens for
 * that pass only between activation and deactivation.
 */
#include "kit/reachkit/FullscreenOverlay.h"

#include "engine/ui/Gui.h"
#include "engine/window/Screen.h"

namespace Kelo::ReachKit {

DESCRIBE(FullscreenOverlay, Behaviour, GUIDepth, Color);

void FullscreenOverlay::OnActivate() { Gui::OnDraw.Add(this, &FullscreenOverlay::OnDrawGui); }

void FullscreenOverlay::OnDeactivate() { Gui::OnDraw.Remove(this, &FullscreenOverlay::OnDrawGui); }

void FullscreenOverlay::OnDrawGui() {
  Gui::SetDepth(GUIDepth);
  Gui::DrawTexture(Rect::FromMinMax({}, Screen::Size()), {}, Color);
}

}  // namespace Kelo::ReachKit
