#pragma once

#include "creator/AvatarInterfaceManager.h"
#include "kit/view/KeloLayoutGroup.h"

class AvatarFeatureCategoryButtonController;
class SvgMeshInterface;
struct AvatarMenuNode;

/// A pill that stretches between two round ends, with rings about it that grow as a drawer opens.
class AvatarSubcategoryDrawerBG : public Behaviour {
 public:
  struct Outline {
    Ref<Node> LeftCircle, RightCircle, MidSection;
    float Thickness = 0;
  };

  Ref<Node> leftCircle, rightCircle, midSection;
  Ref<KeloView> keloView;
  Ref<SvgMeshInterface> leftCircleSvgInterface, rightCircleSvgInterface, midSectionSvgInterface;
  List<Outline> Outlines;  ///< The innermost first.

  void SetSize(float width);
  void SetColor(Color color);
  void SetUIPositionX(float x);
  void SetOutlineThickness(int outlineIndex, float thickness);

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;

 private:
  float elementWidth = 1;  ///< The ends' diameter.
};

/// Sets its buttons against its right edge, so that a drawer opens to the left of its first button... and keeps the
/// padding that the rings ask for.
class AvatarSubcategoryDrawerLayoutGroup : public KeloLayoutGroup {
 public:
  Axis GetAxis() const override { return Axis::Horizontal; }

 protected:
  void AlignFromAnchor(Anchor anchor) override;
};

/// A drawer of the category menu: closed it shows its first button, and it slides open over the others whenever
/// one of its categories opens.
class AvatarSubcategoryDrawerController : public Behaviour,
                                          public IAvatarFeatureCategoryListener,
                                          public IAvatarMannequinListener {
 public:
  static constexpr float TWEEN_TIME = 0.5f;  ///< Seconds.
  static constexpr float OUTLINE_WIDTHS[] = {0.16f, 0.08f};
  static constexpr float kClosed = 0.001f;

  Ref<CollisionArea> collisionArea;
  Ref<AvatarSubcategoryDrawerBG> background;
  Ref<AvatarSubcategoryDrawerLayoutGroup> itemsLayoutGroup;
  Ref<AvatarSubcategoryDrawerController> ParentDrawer;
  bool ShouldAddOutlinePaddingLeft = false, ShouldAddOutlinePaddingRight = false;

  void SetOpenAmount(float amount);
  float GetOpenAmount() const { return openAmount; }
  void CalculateWidths();
  Ref<KeloView> GetListView() const;
  Ref<AvatarSubcategoryDrawerLayoutGroup> GetLayoutGroup() const { return itemsLayoutGroup; }
  float GetSpacing() const;
  void AddButton(Ref<AvatarFeatureCategoryButtonController> button) { buttons.Add(button); }
  void SetMenuNode(const AvatarMenuNode& node);
  void AddFeatureCategory(Ref<AvatarFeatureCategory> category) { containedCategories.Add(category); }
  void SetBackgroundColor(Color color);

  void OnFeatureCategorySelected(Ref<AvatarFeatureCategory> selectedCategory, bool colorPicker) override;
  void OnMannequinChanged(AvatarFeatureSet featureSet) override;

 protected:
  void OnEditorValidate() override;

 private:
  bool availableForBabies = true;
  List<Ref<AvatarFeatureCategory>> containedCategories;
  List<Ref<AvatarFeatureCategoryButtonController>> buttons;
  float openWidth = 1, closedWidth = 1;
  float openAmount = 0;
};
