#pragma once

#include "engine/Engine.h"

class DrawSurface;
class EffectObject;
class SvgMeshInterface;

/// Chooses the colour, brush or size of some canvases when the `EffectObject` beside it is turned on.
class DrawSurfaceButton : public Behaviour {
 public:
  enum class PurposeEnum { SetColor, SetBrush, SetSize };

  List<Ref<DrawSurface>> Whiteboards;  ///< By default, all that there are at the first press.
  PurposeEnum Purpose = PurposeEnum::SetColor;
  Color32 Color{255, 255, 255};
  int BrushIndex = 0;
  int SizeIndex = 0;
  Ref<SvgMeshInterface> RendererToColor;                     ///< Gets `Color` at the start.
  List<Ref<SvgMeshInterface>> RenderersToColorWhenTurnedOn;  ///< Get it after each press.

  void OnTurnedOn(bool silently, bool remotely);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Routine DelayedSetRendererColors();

  Ref<EffectObject> thisObject;
};
