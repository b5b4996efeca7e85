#include "kit/view/KeloLayoutGroup.h"

#include "placement/CollisionArea.h"

DESCRIBE_ENUM(KeloLayoutGroup::SpacingType, Fixed, Flexible);
DESCRIBE(KeloLayoutGroup, Behaviour, _childAlignment, spacingType, spacing, paddingLeft, paddingRight, paddingBottom,
         paddingTop);
DESCRIBE(KeloHorizontalLayoutGroup, KeloLayoutGroup);
DESCRIBE(KeloVerticalLayoutGroup, KeloLayoutGroup);

Ref<KeloView> KeloLayoutGroup::GetKeloView() {
  if (!keloView_) keloView_ = GetComponent<KeloView>();
  return keloView_;
}

KeloLayoutGroup::AnchorValues KeloLayoutGroup::GetAnchorValues(Anchor anchor) {
  if (anchor < Anchor::UpperLeft || anchor > Anchor::LowerRight) throw Fault("Invalid ChildAlignment");
  const CollisionArea& area = *GetKeloView()->rect;
  const Vec2 min(area.GetLeftmostVudizPoint().x, area.GetBottomVudizPoint().y);
  const Vec2 max(area.GetRightmostVudizPoint().x, area.GetTopVudizPoint().y);
  return {min + AnchorPoint(anchor) * (max - min), 1.f - 2.f * AnchorPoint(anchor)};
}

float KeloLayoutGroup::GetSpacing() {
  if (spacingType == SpacingType::Fixed) return spacing;
  const int gaps = GetKeloView()->GetChildViews().Count() - 1;
  const Vec2 room = GetKeloView()->rect->GetVudizSize() - TotalPadding() - totalChildSize_;
  return gaps < 1 ? 0 : room[static_cast<int>(GetAxis())] / gaps;
}

void KeloLayoutGroup::OnDeactivate() {
  if (keloView_) keloView_->SetLayoutGroup(nullptr);
}

void KeloLayoutGroup::AlignChildren() {
  totalChildSize_ = {};
  for (const Ref<KeloView> child : GetKeloView()->GetChildViews()) {
    totalChildSize_ += child->rect->GetVudizSize();
    child->anchor = _childAlignment;
  }
  AlignFromAnchor(_childAlignment);
}

void KeloLayoutGroup::AlignFromAnchor(Anchor anchor) {
  const int along = static_cast<int>(GetAxis()), across = 1 - along;
  const List<Ref<KeloView>>& children = GetKeloView()->GetChildViews();
  const auto [origin, direction] = GetAnchorValues(anchor);
  const Vec2 lowPadding(paddingLeft, paddingBottom), highPadding(paddingRight, paddingTop);
  const float gap = GetSpacing();
  const bool centred = direction[along] == 0;

  float offset = centred ? -(totalChildSize_[along] + gap * (children.Count() - 1)) / 2
                         : (direction[along] > 0 ? lowPadding : highPadding)[along];
  for (const Ref<KeloView> child : children) {
    const float length = child->rect->GetVudizSize()[along];
    Vec3 position = child->node()->Position();
    position[along] = origin[along] + (centred ? offset + length / 2 : offset * direction[along]);
    position[across] = origin[across] + lowPadding[across] + child->uiPosition[across];
    child->node()->SetPosition(position);
    offset += length + gap;
  }
}
