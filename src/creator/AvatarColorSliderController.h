#pragma once

#include "creator/AvatarFeatureSet.h"
#include "graphics/GraphicsForward.h"
#include "kit/view/KeloSlider.h"

class AvatarPaletteColorItem;
class SvgMeshInterface;
namespace engine {
class MeshRenderer;
}

/// The slider under the palette that picks the shade within the selected swatch; the character follows the knob.
class AvatarColorSliderController : public Behaviour, public IKeloSliderListener {
 public:
  static constexpr int kStencil = 128;

  Ref<KeloSlider> colorSlider;
  Ref<SvgMeshInterface> knobSVGInterface;
  Ref<SVGMeshComponent> trackMeshComponent;
  Ref<MeshRenderer> BackgroundRenderer;

  void SetColorItem(Shared<AvatarPaletteColorItem> colorItem);
  /// False when the open colour category has no swatch selected.
  bool OnMannequinChanged(const AvatarFeatureSet& featureSet);
  float GetHeight() const;
  void SliderMoved(Ref<KeloSlider> slider) override;
  void SetGradient(Color colorA, Color colorB);
  void SetKnobColor(Color color);
  const Shared<AvatarPaletteColorItem>& GetColorItem() const { return colorItem; }

 protected:
  void OnEditorValidate() override;
  void OnFirstFrame() override;

 private:
  List<Ref<SvgMeshInterface>> svgInterfaces;
  Shared<AvatarPaletteColorItem> colorItem;
};
