#pragma once

#include "graphics/svg/SVGMeshResource.h"

class KeloButton;
class KeloTextView;
class KeloView;

/// A button as wide as its text, made of two ends and a middle that stretches.
class HorizontallyScalableButton : public Behaviour {
 public:
  struct Segment {
    Ref<KeloView> View;                   ///< Places the piece.
    Ref<SVGMeshComponent> MeshComponent;  ///< By default, the first at or below the view.
    Ref<KeloView> MeshView;               ///< Its scale counts. By default, the one beside the mesh.

    Vec2 CachedSize;
  };
  using OptionalDrawing = std::optional<SVGMeshResource::Reference>;

  Ref<KeloTextView> textView;
  Ref<KeloButton> Button;
  Segment leftGraphic, centerGraphic;
  Segment rightGraphic;  ///< Anchor its view to the button's right.
  bool addLeftMeshWidthToLeftMargin = false;
  bool addRightMeshWidthToRightMargin = false;
  float LeftMargin = 0;
  float RightMargin = 0;
  float minWidth = 0;

  void SetText(std::string text);
  /// From the next layout on, the button is at least as wide as the three together.
  void SetMeshes(const OptionalDrawing& left, const OptionalDrawing& center, const OptionalDrawing& right);
  void Relayout();

  float GetTotalLeftMargin() const {
    return LeftMargin + (addLeftMeshWidthToLeftMargin ? leftGraphic.CachedSize.x : 0);
  }
  float GetTotalRightMargin() const {
    return RightMargin + (addRightMeshWidthToRightMargin ? rightGraphic.CachedSize.x : 0);
  }

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
  /// A text view may be given its text by another, as a label that is localized at its first frame is: the button
  /// follows it.
  void LateTick() override;

 private:
  static void SetupGraphic(Segment& segment);
  static void CacheMesh(Segment& segment);
  static void SetMesh(const OptionalDrawing& drawing, Segment& segment);
  void MeasureText();
  void FitText();

  Vec2 cachedTextSize;
  std::string measuredText;
};
