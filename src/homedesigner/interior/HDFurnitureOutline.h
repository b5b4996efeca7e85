#pragma once

#include "engine/render/PropertyBlock.h"
#include "frame/CountedBehaviour.h"
#include "graphics/GraphicsForward.h"
#include "graphics/svg/ISvgMeshShaderOverride.h"

class SvgMeshInterface;

/// The line around a piece of furniture in edit mode: it grows in with a little overshoot, swells while the piece is
/// held, turns red and pulses where the piece cannot stay, and shrinks away when edit mode ends. It follows every
/// change of the piece's drawing. It is drawn with one material of its own, whose shader pushes the silhouette out
/// along its normals.
class HDFurnitureOutline : public CountedBehaviour, public ISvgMeshShaderOverride {
 public:
  static constexpr float TransitionInDuration = 0.6f;   ///< Seconds.
  static constexpr float TransitionOutDuration = 0.4f;  ///< Seconds.
  static constexpr float kHiddenOffset = -0.1f;         ///< Its width, as a share of the piece's size, when none shows.
  static constexpr float kPulseAmplitude = 0.025f;
  static constexpr const char* kShader = "Unlit/ScaleAlongNormals";
  static inline const PropertyId ScaleShaderProp{"_Offset"};
  static inline const PropertyId PulseAmplitudeShaderProp{"_PulseA"};
  static inline const PropertyId ColorShaderProp{"_Color"};

  bool IsHighlighted = false;  ///< A finger holds the piece.

  void Init(const List<Ref<SVGMeshComponent>>& sources);
  void ShowOutline();
  void HideOutline();
  void SetColor(bool valid);
  void HandleSourceMeshChange();
  static float EaseOutBack(float t, float s) { return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1; }

  float WidthT() const { return _widthT; }
  Ref<Material> OutlineMaterial() const { return _outlineMat; }
  const List<Ref<Node>>& OutlineObjects() const { return outlineObjects_; }

  void ManagedTick() override;
  void OverrideShaderUpdate(bool isUnlit, bool inWater, bool tryForceUpdate) override;
  List<Ref<Material>> GetOrMakeOverriddenMaterials() override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<Node> CreateOutline(Ref<SVGMeshComponent> source);
  Color CurrentColor() const;
  void SetMaterialColor();

  List<Ref<Node>> outlineObjects_;
  List<Ref<SVGMeshComponent>> _outlineSvgMeshCpts;
  List<Ref<SvgMeshInterface>> outlineLooks_;
  List<Ref<SVGMeshComponent>> _sourceMeshCpts;
  float _widthT = 0;
  float _widthTargetT = 0;
  bool _shouldSortFlag = false;
  float _invalidT = 0;
  float _invalidTargetT = 0;
  Ref<Material> _outlineMat;
};
