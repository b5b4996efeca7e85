/*
 * Lets a piece be dragged about and keeps it on a surface where it fits. The touch handlers choose
 * a target and a status, on a surface, over the bin or invalid, and ManagedTick glides the piece
 * there and shows the status through wobble, scale and outline colour. InitSurfaces has to come
 * before any placing, since no surface is found without it. A piece attached to a surface is an
 * obstructor in the shared furnishing context unless it has no collisions, and changes to the
 * obstructors make a dragged piece work out its free places again.
 */
#include "homedesigner/interior/HDFurniture.h"

#include "characters/Character.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "homedesigner/interior/AudioManagerHomeDesigner.h"
#include "homedesigner/interior/HDFlipButton.h"
#include "homedesigner/interior/HDFlippableFurniture.h"
#include "homedesigner/interior/HDFurnishableSurface.h"
#include "homedesigner/interior/HDFurnitureOutline.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/ActiveItemCounter.h"
#include "objects/ComponentContainer.h"
#include "objects/PlaysetObject.h"
#include "objects/VimoDestroyer.h"
#include "placement/CollisionArea.h"
#include "placement/SceneBlocker.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "presentation/camera/ScrollingBackground.h"
#include "presentation/sky/Sun.h"

DESCRIBE_ENUM(HDFurniture::PositionStatus, Surface, TrashArea, Invalid);
DESCRIBE(HDFurniture, CountedBehaviour, cc, touchParser, collisionArea, IsCarpet, NoCollisions, surfaceType,
         outlineSourceMeshes);

namespace {

constexpr float kSettleSeconds = 0.1f;  ///< After which a placed piece is sorted again.
constexpr float kBobDegreesPerSecond = 240;
constexpr float kCircleDegreesPerSecond = -70;
constexpr float kLooseFollow = 0.2f;    ///< Of the way to its target that a piece goes each frame, unplaced,
constexpr float kPlacedFollow = 0.45f;  ///< and placed.
// The furthest that the wobble takes a piece from its target, across and up, in Vudiz units.
constexpr Vec2 kWobble{0.09f, 0.16f};
constexpr float kOverBinScale = 0.8f;
constexpr float kPopSeconds = 0.2f;
constexpr float kInsideScrollLimits = 2;  ///< Where a character dropped from a deleted piece lands, at the latest.
constexpr std::string_view kCopySuffix = "(Clone)";  ///< What the engine adds to the name of a copy.

Vec2 ScreenToVudiz(Vec2 screen) { return XY(Camera::Main()->ScreenToWorld(WithZ(screen))); }
Vec2 VudizToScreen(Vec2 vudiz) { return XY(Camera::Main()->WorldToScreen(WithZ(vudiz))); }

}  // namespace

void HDFurniture::OnCreate() {
  // The drag works on the container's node, not on this one, since the whole piece has to move.
  m_dragCpt.Init(cc ? cc->node() : Ref<Node>(), touchParser.Get());
  if (!outlineSourceMeshes.Empty()) {
    m_outline = node()->AddComponent<HDFurnitureOutline>();
    m_outline->Init(outlineSourceMeshes);
  }
  if (!touchParser) return;
  touchParser->OnPick.Add(this, &HDFurniture::OnPick);
  // A finger held still counts as a move too, so that scrolling at an edge goes on while the
  // finger rests there.
  touchParser->OnHold.Add(this, &HDFurniture::OnMove);
  touchParser->OnMove.Add(this, &HDFurniture::OnMove);
  touchParser->OnRelease.Add(this, &HDFurniture::OnRelease);
  touchParser->OnForceRelease.Add(this, &HDFurniture::OnForceRelease);
}

void HDFurniture::OnActivate() {
  CountedBehaviour::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  // Without this, a piece switched on again elsewhere would glide back to its old target.
  if (cc) m_targetPos = XY(cc->transform()->Position());
  ActiveItemCounter::AddHDFurniture(this);
}

void HDFurniture::OnDeactivate() {
  CountedBehaviour::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  // A piece that is switched off must neither block others nor hear of their changes.
  if (HDSceneFurnishingContext* context = Context()) {
    context->RemoveActiveObstructor(this);
    if (listensToObstructors_)
      context->OnActiveObstructorsChange.Remove(this, &HDFurniture::HandleActiveObstructorsChange);
    listensToObstructors_ = false;
  }
  ActiveItemCounter::RemoveHDFurniture(this);
}

void HDFurniture::OnFirstFrame() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    manager->OnEditModeChanged.Add(this, &HDFurniture::ShowHideOutline);
    // The event tells of changes alone, so the mode at the start is read here.
    ShowHideOutline(manager->IsEditModeActive());
  }
}

void HDFurniture::OnDestroyed() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->OnEditModeChanged.Remove(this, &HDFurniture::ShowHideOutline);
  CountedBehaviour::OnDestroyed();
}

void HDFurniture::ShowHideOutline(bool visible) {
  if (!m_outline || visible == m_outlineIsVisible) return;
  if (visible) {
    m_outline->ShowOutline();
  } else {
    m_outline->HideOutline();
  }
  m_outlineIsVisible = visible;
}

// The context is held by plain pointer. For one that belongs to the scene manager, the manager is
// tested first; any other has to outlive this piece.
HDSceneFurnishingContext* HDFurniture::Context() const {
  return ownedByManager_ && !contextOwner_ ? nullptr : m_cachedFurnishingCtx;  // None once its room has gone.
}

void HDFurniture::InitSurfaces(HDSceneFurnishingContext& context) {
  m_cachedFurnishingCtx = &context;
  contextOwner_ = HDSceneManager::Instance();
  ownedByManager_ = contextOwner_ && &contextOwner_->FurnishingContext() == &context;
  // Only surfaces of this piece's own type enter the fitting, so a wall piece is never fitted to a
  // floor.
  List<Ref<HDFurnishableSurface>> mine;
  for (const Ref<HDFurnishableSurface>& surface : context.AllSurfaces) {
    if (surface && surface->surfaceType == surfaceType) mine.Add(surface);
  }
  m_fittingContext.emplace(mine);
  RegenerateAllSurfaces();
}

// Takes a snapshot of the free places for this footprint's height. It goes stale as obstructors
// come and go, which is why OnPick renews it and a dragged piece listens for changes. Does nothing
// before InitSurfaces.
void HDFurniture::RegenerateAllSurfaces() {
  if (!m_fittingContext || !Context() || !collisionArea) return;
  m_fittingContext->RecalculateCollisionData(collisionArea->GetVudizHeight(), Context()->ListActiveObstructors(),
                                             NoCollisions);
}

void HDFurniture::HandleActiveObstructorsChange(const ISurfaceObstructor* obstructor) {
  // Where the piece itself stands does not limit where it may go.
  if (obstructor != this) RegenerateAllSurfaces();
}

// Fits the bottom edge of the footprint, not the origin, and turns the result back into an origin.
// With the origin at (5, 3) and the bottom left at (4, 2), `left` is (-1, -1); an edge fitted with
// its left end at (7, 2) gives (8, 3). On failure the piece's present position comes back without
// a surface.
HDFurniture::PosAndSurf HDFurniture::FindClosestValidSurfaceAndPos(Vec2 target, bool constrainToVisibleArea,
                                                                   bool placedAtStart) {
  const Vec2 here = XY(cc->transform()->Position());
  if (!m_fittingContext || !collisionArea) return {here, {}};
  Vec2 left = collisionArea->GetBottomLeftVudizPoint() - here;
  Vec2 right = collisionArea->GetBottomRightVudizPoint() - here;
  // A flipped piece has its left corner on the right, while the edge needs its ends in order.
  if (right.x < left.x) std::swap(left, right);
  HQuads::HLineSegment bottom(target + left, target + right);
  // Pieces placed at the start are not tested against scene blockers.
  if (!placedAtStart) {
    const Ref<Sun> sun = Sun::GetInstance();
    const float depth = (sun ? sun->transform()->Position().z : 0) - 5;
    if (SceneBlocker::DoesOverlapWithSceneBlockers(collisionArea, depth)) return {here, {}};
  }
  Rect constraint;
  if (constrainToVisibleArea) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 low = camera->ScreenToWorld({0, 0, camera->Near});
    const Vec3 high = camera->ScreenToWorld({Screen::Width(), Screen::Height(), camera->Near});
    constraint = Rect::FromMinMax(XY(low), XY(high));
  }
  const Ref<HDFurnishableSurface> surface = m_fittingContext->Fit(bottom, constraint);
  return {bottom.GetLeftPoint() - left, surface};
}

void HDFurniture::SnapAndAttachToClosestSurface(bool instant, bool constrainToVisibleArea, float maxSqrDist,
                                                bool placedAtStart) {
  if (!cc) return;
  // An earlier attachment is undone first, or the piece would stand twice in its surface's list
  // and the old routine could still attach it.
  if (sortRoutineStarted_) {
    StopCountedRoutine(sortRoutine);
    DetachFromCurrentSurface();
  }
  const Vec2 here = XY(cc->transform()->Position());
  const PosAndSurf found = FindClosestValidSurfaceAndPos(here, constrainToVisibleArea, placedAtStart);
  m_targetPos = found.Pos;
  // Squares are compared, so a limit of 4 lets the piece move 2 units.
  if (found.Surf && SqrLength(found.Pos - here) <= maxSqrDist) {
    m_targetPosStatus = PositionStatus::Surface;
    if (instant) cc->transform()->SetPosition(WithZ(found.Pos));
    AudioManagerHomeDesigner::PlayItemDropSound(true);
    AttachToSurface(found.Surf);
    // The piece is attached at once, so that it blocks others, but it may still be gliding. At 60
    // frames a second, 0.1 seconds is 6 frames, after which 0.55 to the sixth, about 3% of the
    // way, is left, and sorting it again uses nearly its final place.
    sortRoutine = StartCountedRoutine(WaitAndSort(kSettleSeconds, found.Surf));
    sortRoutineStarted_ = true;
    cc->DepthSorting.ForceToFront = false;
    return;
  }
  m_targetPosStatus = PositionStatus::Invalid;
  // Without a surface the piece is tied to its spot on the screen, and ManagedTick holds it there
  // while the room scrolls beneath it.
  m_screenPos = VudizToScreen(here);
  cc->DepthSorting.ForceToFront = true;
}

Routine HDFurniture::WaitAndSort(float seconds, Ref<HDFurnishableSurface> surface) {
  co_await Seconds{seconds};
  DetachFromCurrentSurface();
  if (surface) AttachToSurface(surface);
}

void HDFurniture::AttachToSurface(Ref<HDFurnishableSurface> surface) {
  surface->AttachFurniture(this, cc);
  // With no parent from the surface, the piece goes on sorting by itself.
  if (const Ref<Node> parent = surface->FigureOutFurnitureFutureParent(*this))
    cc->DepthSorting.AttachToParentDepthSorter(parent, false, -1);
  m_currentSurf = surface;
  if (!NoCollisions && Context()) Context()->AddActiveObstructor(this);
}

void HDFurniture::DetachFromCurrentSurface() {
  // A piece on no surface skips this part but is still sorted below, so calling this twice does no
  // harm.
  if (m_currentSurf) {
    m_currentSurf->DetachFurniture(this, cc);
    cc->DepthSorting.DetachFromParentDepthSorter();
    m_currentSurf = nullptr;
    if (Context()) Context()->RemoveActiveObstructor(this);
  }
  cc->DepthSorting.Sort();
}

Vec2 HDFurniture::FingerInVudiz(const VTouch& touch) const { return ScreenToVudiz(XY(touch.Position)); }

// Sorts a dragged piece as if it stood on the surface, without attaching it: neither the surface's
// list nor the obstructors change until the release.
void HDFurniture::SortAs(Ref<HDFurnishableSurface> surface, bool forceToFront) {
  cc->DepthSorting.ForceToFront = forceToFront;
  cc->DepthSorting.DetachFromParentDepthSorter();
  if (surface) {
    if (const Ref<Node> parent = surface->FigureOutFurnitureFutureParent(*this))
      cc->DepthSorting.AttachToParentDepthSorter(parent, false, -1);
  }
  cc->DepthSorting.Sort();
}

void HDFurniture::OnPick(const VTouch& touch, bool /*inside*/) {
  if (!cc) return;
  // A piece picked up again right after it landed must not be attached once more while it is in the finger.
  if (sortRoutineStarted_) StopCountedRoutine(sortRoutine);
  // Detaching takes the piece out of the obstructors, so it has to come before the free places are
  // worked out below; otherwise the piece would be blocked by its own old footprint.
  DetachFromCurrentSurface();
  m_dragCpt.Pick(FingerInVudiz(touch), true);
  if (m_outline) m_outline->IsHighlighted = true;
  RegenerateAllSurfaces();
  // The flag keeps a second pick from adding the handler twice.
  if (Context() && !listensToObstructors_) {
    Context()->OnActiveObstructorsChange.Add(this, &HDFurniture::HandleActiveObstructorsChange);
    listensToObstructors_ = true;
  }
  AudioManagerHomeDesigner::PlayItemPickSound();
}

void HDFurniture::OnMove(const VTouch& touch, bool /*inside*/) {
  if (!cc || !m_dragCpt.IsDragging) return;
  const Vec2 target = m_dragCpt.Move(FingerInVudiz(touch), touch.DeltaPosition.x);
  const PosAndSurf found = FindClosestValidSurfaceAndPos(target, false, false);
  Vec2 point = target;
  Ref<HDFurnishableSurface> sortOn;
  // The bin comes before any surface, even a fitting one. The target is already the bin's spot
  // then, as Move returned it.
  if (m_dragCpt.IsInsideTrashArea()) {
    m_targetPosStatus = PositionStatus::TrashArea;
  } else if (found.Surf && SqrLength(target - found.Pos) < kAttractSqrDist) {
    m_targetPosStatus = PositionStatus::Surface;
    point = found.Pos;
    sortOn = found.Surf;
  } else {
    m_targetPosStatus = PositionStatus::Invalid;
  }
  m_targetPos = point;
  m_screenPos = VudizToScreen(point);
  SortAs(sortOn, m_targetPosStatus != PositionStatus::Surface);
}

void HDFurniture::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  if (!m_dragCpt.IsDragging) return;
  // Read before Release, which snaps the piece and overwrites the status with Surface or Invalid.
  const PositionStatus status = m_targetPosStatus;
  Release();
  if (status == PositionStatus::TrashArea) {
    if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) manager->TrashFurnitureItem(this);
  }
}

// A drag that is cut short puts the piece down but never throws it away, even over the bin.
void HDFurniture::OnForceRelease(const VTouch& /*touch*/, bool /*inside*/) {
  if (m_dragCpt.IsDragging) Release();
}

void HDFurniture::Release() {
  if (Context() && listensToObstructors_)
    Context()->OnActiveObstructorsChange.Remove(this, &HDFurniture::HandleActiveObstructorsChange);
  listensToObstructors_ = false;
  // The drag ends first, which stops the scrolling before the snap measures the visible area.
  m_dragCpt.Release();
  SnapAndAttachToClosestSurface(false, true, kReleaseSqrDist, false);
  if (m_outline) m_outline->IsHighlighted = false;
}

void HDFurniture::ForceRelease() {
  if (m_dragCpt.IsDragging && touchParser) touchParser->ForceRelease();
  // A parser that never saw the finger cannot end the drag: it ends here.
  if (m_dragCpt.IsDragging) Release();
}

void HDFurniture::ManagedTick() {
  CountedBehaviour::ManagedTick();
  if (!cc) return;
  // Worked out anew each frame, because the same screen spot is another place in the room once the
  // camera has moved.
  if (!m_dragCpt.IsDragging && m_targetPosStatus == PositionStatus::Invalid) m_targetPos = ScreenToVudiz(m_screenPos);
  Vec2 offset{0};
  float follow = kPlacedFollow;
  const float now = Time::Now();
  switch (m_targetPosStatus) {
    case PositionStatus::TrashArea: {
      const float angle = std::fmod(kBobDegreesPerSecond * now, 360.0f);
      // `s` runs from 0 to 1, so the height runs from 1 down to -1, which the wobble scales to
      // 0.16 either way. One bob takes 360 / 240 = 1.5 seconds.
      const float s = 0.5f * std::sin(glm::radians(angle)) + 0.5f;
      offset = {0, 1 - 2 * s * s};
      follow = kLooseFollow;
      break;
    }
    case PositionStatus::Invalid: {
      // The negative speed makes it go clockwise, once in about 5.1 seconds, on an ellipse because
      // the wobble is taller than wide.
      const float angle = glm::radians(kCircleDegreesPerSecond * now);
      offset = {std::cos(angle), std::sin(angle)};
      follow = kLooseFollow;
      break;
    }
    case PositionStatus::Surface: break;
  }
  offset *= kWobble;
  const Ref<Node> main = cc->transform();
  // The share is per frame: from 10 units away, a placed piece has 5.5 left after one frame and
  // about 3 after two.
  const Vec2 position = Lerp(XY(main->Position()), m_targetPos + offset, follow);
  CSTransform::SetXAndY(main, position.x, position.y);
  const Vec3 scale = main->LocalScale();
  const float shrink = m_targetPosStatus == PositionStatus::TrashArea ? kOverBinScale : 1;
  // The sign carries the flip, so it is kept: -1 becomes -0.8 over the bin and -1 again away from
  // it. Any other size given to x or y is overwritten here.
  main->SetLocalScale({std::copysign(shrink, scale.x), std::copysign(shrink, scale.y), scale.z});
  if (m_outline) m_outline->SetColor(m_targetPosStatus != PositionStatus::Invalid);
}

// Takes the piece out of play but leaves its node to the caller. Its characters are let go first,
// moved to the top edge of the view and set to fall.
void HDFurniture::DeleteNoDestroy() {
  const Ref<ScrollingBackground> scrolling = ScrollingBackground::GetInstance();
  const float top = Camera::Main()->ViewportToWorld({1, 1, 0}).y;
  // A copy is walked, so that changes to the list while characters are moved do not disturb the
  // loop.
  for (const Ref<Character>& character : Character::AllInScene.Copy()) {
    if (!character || !character->IsTopLevelCharacter(cc->transform())) continue;
    float x = character->transform()->Position().x;
    if (scrolling) {
      // With a right limit of 40, a character at 43 lands at 38, while one at 39 keeps its place.
      if (x > scrolling->GetRightMostClampX()) x = scrolling->GetRightMostClampX() - kInsideScrollLimits;
      if (x < scrolling->GetLeftMostClampX()) x = scrolling->GetLeftMostClampX() + kInsideScrollLimits;
    }
    // Looked up before the detaching, while the character's parents still lead to the surface.
    if (const Ref<VudizSurface> surface = character->GetComponentInParent<VudizSurface>()) surface->SetEnabled(false);
    character->DepthSorting.DetachFromParentDepthSorter();
    character->ResetLimbAnimationsAndItemsInThem();
    CSTransform::SetXAndY(character->transform(), x, top);
    character->FallOnEnableOnce = true;
    character->BoxCastDown();
  }
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->FurnishingContext().AllFurnitures.Remove(this);
}

// Needs `cc` to be set, as its node is what gets destroyed.
void HDFurniture::Delete() {
  DeleteNoDestroy();
  VimoDestroyer::Destroy(cc->node());
}

void HDFurniture::PopDelete() {
  // An unfinished drag is closed and touch switched off first, so that the piece cannot be picked
  // up during the tween. The node is tested at the end because something else may have destroyed
  // it by then.
  ForceRelease();
  if (touchParser) touchParser->SetEnabled(false);
  DeleteNoDestroy();
  const Ref<Node> main = cc->node();
  Tweens::Scale(main, Vec3(0), kPopSeconds).SetEase(Ease::InBack).OnComplete(this, [main] {
    if (main) VimoDestroyer::Destroy(main);
  });
}

// Gives the footprint where the piece is going, not where it is drawn now, so others keep clear of
// the final place during the glide. A piece at x 3 bound for 5 has its rectangle shifted by 2.
Rect HDFurniture::GetCollisionRectAtTargetPos() const {
  if (!collisionArea || !cc) return {};
  const Vec2 shift = m_targetPos - XY(cc->transform()->Position());
  const Vec2 size = collisionArea->GetVudizSize();
  Vec2 low = collisionArea->GetBottomLeftVudizPoint();
  low.x = std::min(low.x, collisionArea->GetBottomRightVudizPoint().x);  // A flipped piece's left is on its right.
  return {low.x + shift.x, low.y + shift.y, size.x, size.y};
}

Rect HDFurniture::GetVudizCollisionRect() const { return GetCollisionRectAtTargetPos(); }

Rect HDFurniture::GetVudizDrawingRect() const {
  // The touch area stands for the drawing; the footprint serves only for a piece without a touch
  // parser.
  const Ref<::CollisionArea> area = touchParser ? touchParser->CBArea : collisionArea;
  if (!area || !cc) return {};
  const Vec2 shift = m_targetPos - XY(cc->transform()->Position());
  Vec2 low = area->GetBottomLeftVudizPoint();
  low.x = std::min(low.x, area->GetBottomRightVudizPoint().x);
  const Vec2 size = area->GetVudizSize();
  return {low.x + shift.x, low.y + shift.y, size.x, size.y};
}

namespace {

/// A rectangle that keeps the bottom edge of a footprint out, already grown to the shape of what is placed.
struct ShapedHole final : ISurfaceObstructor {
  Rect rect;
  HDSurfType type = HDSurfType::Floor;
  Rect GetVudizCollisionRect() const override { return rect; }
  HDSurfType SurfaceType() const override { return type; }
  bool CantIgnore() const override { return true; }
};

}  // namespace

// Moves the piece to a place where its drawing overlaps none of `taken` and stays inside
// `screenArea`, given in screen pixels, and its footprint keeps clear of the obstructors. Returns
// false and leaves the piece alone if there is none, or before InitSurfaces. It does not attach
// the piece to the surface found.
bool HDFurniture::MoveClearOf(const List<Rect>& taken, Rect screenArea) {
  if (!m_fittingContext || !collisionArea || !cc || !Context()) return false;
  const Vec2 here = XY(cc->transform()->Position());
  Vec2 left = collisionArea->GetBottomLeftVudizPoint();
  Vec2 right = collisionArea->GetBottomRightVudizPoint();
  if (right.x < left.x) std::swap(left, right);
  const float footWidth = right.x - left.x;
  // The drawing about the left end of the footprint's bottom edge, which is the point that fitting moves.
  const Ref<::CollisionArea> area = touchParser ? touchParser->CBArea : collisionArea;
  Vec2 drawingLow = area->GetBottomLeftVudizPoint();
  drawingLow.x = std::min(drawingLow.x, area->GetBottomRightVudizPoint().x);
  const Vec2 low = drawingLow - left;
  const Vec2 high = low + area->GetVudizSize();
  // The edge lies in a hole exactly when the drawing, put there, overlaps what the hole stands for.
  List<ShapedHole> holes;
  for (const Rect& other : taken) {
    ShapedHole hole;
    hole.type = surfaceType;
    // With a footprint 2 wide and a drawing from (-1, 0) to (3, 4), a taken rectangle from (10, 0)
    // to (12, 3) becomes a hole from (9, -4) to (13, 3). An edge with its left end at 7 just
    // touches the hole, and the drawing, which then ends at 10, just touches the rectangle.
    hole.rect = Rect::FromMinMax({other.x - high.x + footWidth, other.y - high.y},
                                 {other.Max().x - low.x, other.Max().y - low.y});
    holes.Add(hole);
  }
  const float footHeight = collisionArea->GetVudizHeight();
  for (const ISurfaceObstructor* obstructor : Context()->ListActiveObstructors()) {
    if (obstructor == this || obstructor->SurfaceType() != surfaceType) continue;
    // The rule for pieces without collisions is applied here, since the holes themselves cannot be
    // ignored.
    if (NoCollisions && !obstructor->CantIgnore()) continue;
    ShapedHole hole;
    hole.type = surfaceType;
    hole.rect = obstructor->GetVudizCollisionRect();
    // The hole grows downwards by the footprint's height: for a height of 1, an obstructor from 2
    // to 5 becomes one from 1 to 5, which keeps the whole footprint out and not just its bottom
    // edge.
    hole.rect.y -= footHeight;
    hole.rect.height += footHeight;
    holes.Add(hole);
  }
  // Pointers are taken once all holes are in the list, as adding more could move them in memory.
  List<const ISurfaceObstructor*> obstructors;
  for (const ShapedHole& hole : holes) obstructors.Add(&hole);
  List<Ref<HDFurnishableSurface>> surfaces;
  for (const auto& entry : m_fittingContext->Surfaces()) surfaces.Add(entry.Surf);
  HDFurnitureFittingContext<HDFurnishableSurface> clear(surfaces);
  // The height is 0 because the holes have already been grown to the shape of the piece.
  clear.RecalculateCollisionData(0, obstructors, false);
  // The bottom edge is fitted in the area narrowed by how far the drawing reaches beyond it, so that all of the
  // drawing lies inside the area.
  const Ref<Camera> camera = Camera::Main();
  const Vec2 areaLow = XY(camera->ScreenToWorld({screenArea.x, screenArea.y, camera->Near}));
  const Vec2 areaHigh = XY(camera->ScreenToWorld({screenArea.Max().x, screenArea.Max().y, camera->Near}));
  // In an area from 0 to 20, a drawing from -1 to 3 about a footprint 2 wide leaves 1 to 19 for
  // the edge. At the right end the edge starts at 17 and the drawing ends at 20.
  const Vec2 fitLow{areaLow.x - low.x, areaLow.y - std::min(low.y, 0.0f)};
  const Vec2 fitHigh{areaHigh.x - high.x + footWidth, areaHigh.y - std::max(high.y, 0.0f)};
  // The drawing is too large for the area.
  if (fitHigh.x <= fitLow.x || fitHigh.y <= fitLow.y) return false;
  HQuads::HLineSegment bottom(left, right);
  if (!clear.Fit(bottom, Rect::FromMinMax(fitLow, fitHigh))) return false;
  const Vec2 place = here + (bottom.GetLeftPoint() - left);
  cc->transform()->SetPosition(WithZ(place, cc->transform()->Position().z));
  // The target moves along, or ManagedTick would pull the piece back to the old one.
  m_targetPos = place;
  return true;
}

// A piece is known by its template's name: a copy made in play carries the engine's suffix, one made again from a
// save bears the name alone.
void HDFurniture::TryToAddFlippableScript(const List<std::string>& templateNames) {
  if (!cc) return;
  std::string name = cc->node()->Name;
  // "Lamp(Clone)" is looked up as "Lamp"; a name without the suffix is compared as it is.
  if (name.ends_with(kCopySuffix)) name.resize(name.size() - kCopySuffix.size());
  for (const std::string& candidate : templateNames) {
    if (candidate != name) continue;
    // A piece that can already be flipped is not given a second component.
    if (!cc->GetComponent<HDFlippableFurniture>()) cc->node()->AddComponent<HDFlippableFurniture>();
    return;
  }
}

void HDFurniture::TryToShowFlipButton() { StartCountedRoutine(WaitAndShowFlipButton()); }

Routine HDFurniture::WaitAndShowFlipButton() {
  // A flippable piece makes its button on its first frame, so one that was just added may not have
  // it until the frame has ended. The piece itself may be gone by then.
  co_await EndOfFrame{};
  if (!cc) co_return;
  // Goes through the touch handler, which ignores its arguments, so that the buttons of other
  // pieces are hidden as well.
  if (const Ref<HDFlipButton> button = cc->GetComponentInChildren<HDFlipButton>())
    button->OnTouchFurniture(VTouch(), true);
}
