/*
 * Tells whether the foot of an area stands on a region that blocks placement. Active blockers
 * enter themselves in a shared list, which the static tests walk, asking each blocker in front of
 * the given depth whether it covers the foot.
 */
#include "placement/SceneBlocker.h"

#include "frame/Extensions.h"
#include "placement/CollisionArea.h"

DESCRIBE_ENUM(SceneBlocker::TestTypeEnum, Center, Corners);
DESCRIBE(SceneBlocker, KeloComponent, BlockerArea, AlternativeArea, TestType);

void SceneBlocker::OnActivate(Ref<Node> transform) {
  MyTransform = transform;
  // Without a main area the blocker never joins the list. Each activation also returns from the
  // alternative area to the main one.
  if (!BlockerArea) return;
  ListExtensions::AddDistinct(SceneBlockers, this);
  activeArea = BlockerArea;
}

void SceneBlocker::OnDeactivate() { SceneBlockers.Remove(this); }

void SceneBlocker::ActivateAlternativeArea() {
  if (AlternativeArea) activeArea = AlternativeArea;
}

bool SceneBlocker::Covers(Vec2 left, Vec2 right) const {
  if (!activeArea) return false;
  // For a foot from (0, 0) to (4, 0), this tests only (2, 0).
  if (TestType == TestTypeEnum::Center) return activeArea->Contains((left + right) / 2.f);
  return activeArea->Contains(left) || activeArea->Contains(right);
}

bool SceneBlocker::DoesOverlapWithSceneBlockers(Ref<CollisionArea> testArea, float depth, Ref<Node> excluded) {
  List<Ref<CollisionArea>> found;
  return DoesOverlapWithSceneBlockersCollecting(testArea, depth, found, excluded);
}

bool SceneBlocker::DoesOverlapWithSceneBlockersCollecting(Ref<CollisionArea> testArea, float depth,
                                                          List<Ref<CollisionArea>>& found, Ref<Node> excluded) {
  const float bottom = testArea->GetBottomVudizPoint().y;
  const Vec2 left(testArea->GetLeftmostVudizPoint().x, bottom), right(testArea->GetRightmostVudizPoint().x, bottom);
  bool blocked = false;
  for (Ref<SceneBlocker> blocker : SceneBlockers) {
    // Only a smaller z blocks: at depth 5, a blocker at 3 counts and one at 5 does not.
    if (blocker->MyTransform->Position().z >= depth || !blocker->Covers(left, right)) continue;
    if (excluded && blocker->MyTransform->IsChildOf(excluded)) continue;
    blocked = true;
    ListExtensions::AddDistinct(found, blocker->activeArea);
  }
  return blocked;
}
