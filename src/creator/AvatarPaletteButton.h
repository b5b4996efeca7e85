#pragma once

#include "creator/AvatarFeatureCategory.h"
#include "creator/AvatarFeatureSet.h"
#include "kit/view/KeloButton.h"

class AvatarItem;
class AvatarMannequin;
class AvatarPaletteColorItem;
class AvatarPaletteFeatureItem;
class AvatarPaletteItem;
class CharacterFeatureDragDropTarget;
class SvgMeshInterface;
namespace engine {
class Camera;
class MeshRenderer;
class SoundClip;
}  // namespace engine

/// A button of the creator's palette. A tap puts its entry on the character; a touch held 0.2 s lifts a copy that
/// can be dropped on a part of the big mannequin. Rows hand the same button other entries as the palette scrolls.
class AvatarPaletteButton : public KeloButton {
 public:
  static constexpr float DRAG_START_TIME = 0.2f;  ///< Seconds.
  static constexpr float DRAG_SPEED = 0.25f;      ///< The part of the way that the copy goes in a frame.
  static constexpr float kHideDistanceSqr = 0.01f;
  static constexpr float kLiftedScale = 1.2f;  ///< Of the copy, beside the button.
  static constexpr int kPaletteStencil = 128;

  Ref<SvgMeshInterface> svgMeshInterface;
  Ref<Node> dragDropTransform;
  Vec2 dragDropOffset;
  Color SelectedColor = Color::White();

  static CharacterFeatureCategoryEnum TryGetOtherSideOfCharacterFeature(CharacterFeatureCategoryEnum category);
  static bool AreCharacterFeatureCategoriesCompatible(CharacterFeatureCategoryEnum a, CharacterFeatureCategoryEnum b);

  virtual void CleanUp() {}
  virtual void SetItem(Shared<AvatarPaletteItem> item, int index);
  virtual void SetSelected(bool selected);
  virtual void OnMannequinChanged(const AvatarFeatureSet& featureSet);
  virtual Ref<SoundClip> GetTappedSoundEffect() const;
  void Show();
  void Hide();
  const Shared<AvatarPaletteItem>& GetItem() const { return Item; }
  bool IsDragging() const { return isDragging; }

  TouchType GetRespondsToTouchTypesMask() override { return TouchType::Tap | TouchType::HorizontalPan; }
  void TouchBegan(const KeloInternalTouch& touch) override;
  void TouchUpdated(const KeloInternalTouch& touch) override;
  void TouchEnded(const KeloInternalTouch& touch) override;
  void EndTouch() override;
  bool ShouldRelayout() override;

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
  void Tick() override;
  virtual void PopulateThumbnailSVGInterfaces(List<Ref<SvgMeshInterface>>& /*list*/) {}
  void OnDroppedOnTarget(const List<Ref<CharacterFeatureDragDropTarget>>& hitTargets);
  void StartDragging();
  /// The copy that follows the finger shows the button as it looks now, drawn once by the creator's copy camera.
  void TakeSnapshot();
  void RenderAlone(Ref<Camera> camera);
  void ShowPicture(Ref<Camera> camera);

  Shared<AvatarPaletteItem> Item;
  Shared<AvatarPaletteFeatureItem> featureItem;
  List<Ref<SvgMeshInterface>> thumbnailSVGInterfaces;
  Ref<Node> dragDropObject;

 private:
  std::optional<KeloInternalTouch> currentTouch;
  bool isDragging = false;
  Vec2 dragDropTargetPos;
};

/// A feature drawn flat, front and back.
class AvatarPaletteSimpleButton : public AvatarPaletteButton {
 public:
  Ref<SvgMeshInterface> thumbInterfaceFront, thumbInterfaceBack;

  static constexpr float kThumbnailSize = 1.5f;  ///< Of the drawing's longer side, on a face 2 wide.

  void SetItem(Shared<AvatarPaletteItem> item, int index) override;
  static void SetSVG(Ref<SvgMeshInterface> shape, const SVGMeshResource::Reference& reference);

 protected:
  /// An arm, a leg or a pair of antennae is drawn where it hangs on the body: the thumbnail frames it on the face.
  void FitThumbnails();
  void OnEditorValidate() override;
  void PopulateThumbnailSVGInterfaces(List<Ref<SvgMeshInterface>>& list) override;
};

/// A small mannequin that wears the entry over the character being made, framed on the entry's part.
class AvatarPalettePreviewButton : public AvatarPaletteButton {
 public:
  Ref<SvgMeshInterface> maskSVGInterface;
  float MaxScale = 1.8f;

  static bool ShouldCategoryPreviewButtonsShowHats(std::optional<CharacterFeatureCategoryEnum> category);
  static bool ShouldCategoryPreviewButtonsShowMasks(std::optional<CharacterFeatureCategoryEnum> category);

  void SetItem(Shared<AvatarPaletteItem> item, int index) override;
  void OnMannequinChanged(const AvatarFeatureSet& featureSet) override;
  void CleanUp() override;
  virtual void UpdatePreview(const AvatarFeatureSet& featureSet);
  virtual void RepositionMannequin();
  Ref<AvatarMannequin> GetPreviewMannequin() const { return previewMannequin; }
  /// What the preview's shapes test: drawn inside the palette, and inside this button's own window.
  int GetCompositeStencilReference() const { return stencilReference + kPaletteStencil; }

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void PopulateThumbnailSVGInterfaces(List<Ref<SvgMeshInterface>>& list) override;
  void ShowOnMannequin(const AvatarFeatureSet& shown);
  void UpdateStencilProperties();
  void TakeMannequin();

  Ref<AvatarMannequin> previewMannequin;
  Ref<CharacterFeatureAsset> feature;
  int stencilReference = 1;
};

/// Clothes on a body of the character's age group, without the rest of its look.
class AvatarPaletteClothesButton : public AvatarPalettePreviewButton {
 public:
  void UpdatePreview(const AvatarFeatureSet& featureSet) override;
};

/// The character as the age variant that the entry stands for.
class AvatarPaletteBodyTypeButton : public AvatarPalettePreviewButton {
 public:
  static constexpr float kScale = 0.62f;
  static constexpr Vec2 kPosition{0, -1.45f};

  void UpdatePreview(const AvatarFeatureSet& featureSet) override;
  void RepositionMannequin() override;
};

/// A hat or a mask, shown as the thing itself.
class AvatarPaletteItemButton : public AvatarPaletteButton {
 public:
  static constexpr float kFitSize = 2.4f, kFitMargin = 0.4f;

  Ref<SvgMeshInterface> maskSVGInterface;
  Ref<Node> pivot;

  void SetItem(Shared<AvatarPaletteItem> item, int index) override;
  void CleanUp() override;
  virtual void UpdatePreview(const AvatarFeatureSet& featureSet);
  void FitItemBounds();
  /// What the item's shapes test: drawn inside the palette, and inside this button's own window.
  int GetCompositeStencilReference() const { return stencilReference + kPaletteStencil; }

 protected:
  void OnEditorValidate() override;

 private:
  Ref<CharacterFeatureAsset> feature;
  Shared<AvatarItem> featureInstance;
  int stencilReference = 1;
};

/// A swatch, in the shade that its entry holds.
class AvatarPaletteColorButton : public AvatarPaletteButton {
 public:
  Ref<MeshAnimator> buttonAnimator;

  void SetItem(Shared<AvatarPaletteItem> item, int index) override;
  void OnMannequinChanged(const AvatarFeatureSet& featureSet) override;
  void SetSelected(bool selected) override;
  void RefreshColor();

 protected:
  void OnEditorValidate() override;

 private:
  Shared<AvatarPaletteColorItem> colorItem;
};

/// The palette's one entry that clears a category.
class AvatarPaletteResetButton : public AvatarPaletteButton {
 public:
  Ref<MeshRenderer> colorableSurface;
  Ref<SvgMeshInterface> tintedShape;

  Ref<SoundClip> GetTappedSoundEffect() const override;
  void SetTint(Color color);

 protected:
  void PopulateThumbnailSVGInterfaces(List<Ref<SvgMeshInterface>>& list) override;
};
