#pragma once

#include "engine/ui/UiGraphic.h"
#include "graphics/svg/SVGMeshResource.h"

enum class UISvgScaleMode { Stretch, Fit, Fill, Constant, Sliced };

/// Draws a drawing in its rectangle of the interface.
class UISvg : public UiGraphic {
 public:
  /// The margins that keep their size, in the drawing's units.
  struct SliceOffset {
    float Top = 0, Right = 0, Bottom = 0, Left = 0;
  };

  /// A drawing with more takes several graphics: see `SetSvgReference`.
  static constexpr int SubMeshMaxCount = 8;

  // Authored. Code changes these four through their setters.
  SVGMeshResource::Reference graphic;
  UISvgScaleMode scaleMode = UISvgScaleMode::Fit;
  float pixelsPerUnit = 100;  ///< For `Constant` and `Sliced`.
  SliceOffset slices;

  Color Tint = Color::White();
  bool inheritPivotFromSourceSVG = true;  ///< Setting a drawing puts the rectangle's pivot on its origin.
  int subMeshStartIndex = 0;
  bool IsVisualCopy = false;  ///< It never releases its use of the cached mesh.
  /// How far, in screen pixels, its edges may stray from their curves. Many drawings shown large side by side may
  /// take a coarser cut than the half pixel of the rest of the interface.
  float edgeError = 0.5f;

  const SVGMeshResource::Reference& SvgReference() const { return graphic; }
  /// Also fits the rectangle to the drawing.
  void SetSvgReference(const SVGMeshResource::Reference& reference);
  /// Shows the submeshes from `startSubMeshIndex` on, and tells whether all of them fit. If not, `firstIgnoredIndex`
  /// is where another graphic in the same place must start; otherwise it is -1.
  bool SetSvgReference(const SVGMeshResource::Reference& reference, int startSubMeshIndex, int& firstIgnoredIndex);
  void SetScaleMode(UISvgScaleMode mode);
  void SetPixelsPerUnit(float pixels);
  void SetSlices(SliceOffset offsets);
  /// Tints the shapes of a user type; nothing takes the tint away.
  void SetUsertypeColor(uint8_t userType, std::optional<Color32> tint);
  template <class UserType>
    requires std::is_enum_v<UserType>
  void SetUsertypeColor(UserType userType, std::optional<Color32> tint) {
    SetUsertypeColor(static_cast<uint8_t>(userType), tint);
  }

  Shared<SVGMesh> SvgMesh();
  int SvgSubMeshCount() const;

  void FitRectToBounds();
  void MatchSourcePivot();
  /// How finely the drawing is cut: no finer than the screen's pixels need where it is shown now.
  SVGToleranceLevel ToleranceLevel() const { return toleranceLevel; }

 protected:
  void CheckForChanges() override;
  void RebuildGeometry() override;
  void RebuildMaterials() override;
  void OnDestroyed() override;

 private:
  /// Gives the mesh to draw, if there is one.
  Ref<Mesh> UpdateSvgMesh();
  void ReleaseSvgMesh();
  void DestroyTintedMaterials();
  int DrawnSubMeshCount() const { return Clamp(SvgSubMeshCount() - subMeshStartIndex, 0, SubMeshMaxCount); }
  Vec2 ScaleFor(Vec2 svgSize) const;
  List<Vec3> PlacedVertices(const Mesh& mesh) const;
  List<Color32> TintedColors(const Mesh& mesh) const;
  SVGToleranceLevel LevelForScreen() const;

  std::optional<SVGMeshResource::ResourceID> cachedResourceId;
  Shared<SVGMesh> svgMesh;
  bool holdsUse = false;
  std::map<uint8_t, Color32> userTypeColors;
  Color builtTint = Color::White();
  SVGToleranceLevel toleranceLevel = SVGToleranceLevel::Default;
};
