#pragma once

#include "kit/view/KeloView.h"

/// Sets the child views of its node's view in a row or a column. A child's UI position across the line is kept as an
/// offset.
class KeloLayoutGroup : public Behaviour {
 public:
  /// `Flexible` spreads the children over the whole rect.
  enum class SpacingType { Fixed, Flexible };
  enum class Axis { Horizontal, Vertical };

  struct AnchorValues {
    Vec2 point;      ///< In the world.
    Vec2 direction;  ///< Away from the edges: -1, 0 or 1 on each axis.
  };

  Anchor _childAlignment = Anchor::UpperLeft;  ///< Where the children gather. It becomes their anchor too.
  SpacingType spacingType = SpacingType::Fixed;
  float spacing = 0;
  float paddingLeft = 0;
  float paddingRight = 0;
  float paddingBottom = 0;
  float paddingTop = 0;

  Ref<KeloView> GetKeloView();
  void Relayout() { AlignChildren(); }
  AnchorValues GetAnchorValues(Anchor anchor);
  float GetSpacing();
  /// Left and right together, then bottom and top.
  Vec2 TotalPadding() const { return {paddingLeft + paddingRight, paddingBottom + paddingTop}; }

 protected:
  void OnActivate() override { GetKeloView()->SetLayoutGroup(this); }
  void OnDeactivate() override;

  virtual Axis GetAxis() const = 0;
  virtual void AlignChildren();
  virtual void AlignFromAnchor(Anchor anchor);

  Vec2 totalChildSize_;  ///< In the world, at the last alignment.

 private:
  Ref<KeloView> keloView_;
};

class KeloHorizontalLayoutGroup : public KeloLayoutGroup {
 protected:
  Axis GetAxis() const override { return Axis::Horizontal; }
};

class KeloVerticalLayoutGroup : public KeloLayoutGroup {
 protected:
  Axis GetAxis() const override { return Axis::Vertical; }
};
