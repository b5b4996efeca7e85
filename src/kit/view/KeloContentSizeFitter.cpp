#include "kit/view/KeloContentSizeFitter.h"

#include "kit/view/KeloLayoutGroup.h"
#include "placement/CollisionArea.h"

DESCRIBE(KeloContentSizeFitter, Behaviour, _horizontalFit, _verticalFit);

bool KeloContentSizeFitter::Relayout() {
  constexpr float kSquaredSizeTolerance = 0.000001f;
  if (!_horizontalFit && !_verticalFit) return false;
  CollisionArea& rect = *View().rect;
  const Vec2 oldSize = rect.GetLocalSize(), content = ContentSize();
  rect.SetSize(_horizontalFit ? content.x : oldSize.x, _verticalFit ? content.y : oldSize.y);
  return SqrLength(rect.GetLocalSize() - oldSize) > kSquaredSizeTolerance;
}

void KeloContentSizeFitter::OnActivate() { View().SetContentSizeFitter(this); }

void KeloContentSizeFitter::OnDeactivate() {
  if (keloView_) keloView_->SetContentSizeFitter(nullptr);
}

KeloView& KeloContentSizeFitter::View() {
  if (!keloView_) keloView_ = GetComponent<KeloView>();
  return *keloView_;
}

Vec2 KeloContentSizeFitter::ContentSize() {
  if (View().GetChildViews().Empty()) return Vec2(1);
  Vec2 min(kInfinity), max(-kInfinity);
  for (const Ref<KeloView> child : View().GetChildViews()) {
    min = glm::min(min, child->rect->GetBottomLeftVudizPoint());
    max = glm::max(max, child->rect->GetTopRightVudizPoint());
  }
  const Vec3 scale = node()->WorldScale();
  const Vec2 span(scale.x == 0 ? 0 : (max.x - min.x) / scale.x, scale.y == 0 ? 0 : (max.y - min.y) / scale.y);
  const Ref<KeloLayoutGroup> group = GetComponent<KeloLayoutGroup>();
  return glm::max(span + (group ? group->TotalPadding() : Vec2()), Vec2());
}
