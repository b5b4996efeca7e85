/*
 * Sends reserved characters by on skateboards, taking the boards in turn. Set-up makes a board for
 * each path that gives an item and seats the first rider. Each lap end takes the rider off, steps
 * currentSkateboardIndex on and seats the next one there. Riders rejoin the reserved list only in
 * LateTick, after the next has been drawn.
 */
#include "startscreen/parade/StartScreenSkateboards.h"

#include "characters/Character.h"
#include "engine/physics/Collider.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "objects/ToggleableItemSurface.h"
#include "placement/TouchInputParser.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(StartScreenSkateboards, StartScreenLoopVehicle, CharacterParent, skateboardStrings);

namespace {

constexpr Vec2 kBoardShadowOffset{0.25f, -4.85f};

}  // namespace

void StartScreenSkateboards::SetUpVehicle() {
  if (Ref<ComponentContainer> own = GetComponent<ComponentContainer>())
    own->DepthSorting.OverrideAddToBaseDepthHandlers();
  for (const std::string& path : skateboardStrings) {
    const Ref<Item> board = SetUpItem(path, true);
    // A path that gives no item is left out, so currentSkateboardIndex counts boards, not paths.
    if (!board) continue;
    if (Ref<ToggleableItemSurface> surface = board->GetComponentInChildren<ToggleableItemSurface>()) surface->Enable();
    if (Ref<MeshAnimator> animator = board->GetComponentInChildren<MeshAnimator>()) animator->Jump(1, 0);
    board->DepthSorting.AttachToParentDepthSorter(node(), false);
    CSTransform::SetLocalZ(board->transform(), 0);
    skateboards.Add(board);
  }
  for (Ref<Item> board : skateboards) board->Drag.TouchStart();
  skateboardShadow = InitShadow();
  if (!skateboards.Empty()) GetRider();
}

void StartScreenSkateboards::FollowShadows() {
  PlaceShadowUnder(skateboardShadow, skateboards[currentSkateboardIndex], kBoardShadowOffset);
}

void StartScreenSkateboards::OnLapEnd() {
  // RemoveRider also moves the index on. In the other order the new rider would get on the old
  // board and be taken off again at once.
  RemoveRider();
  GetRider();
}

void StartScreenSkateboards::GetRider() {
  const Ref<Item> board = skateboards[currentSkateboardIndex];
  const Ref<Character> rider = startScreenCharacters->GetCharacterFromReservedWaitingList();
  const Ref<ToggleableItemSurface> surface = board->GetComponentInChildren<ToggleableItemSurface>();
  if (!rider || !surface) return;
  characterStartPosition = rider->transform()->LocalPosition();
  rider->DepthSorting.AttachToParentDepthSorter(surface->node(), false);
  const Ref<Collider> collider = surface->SurfaceCollider.GetCollider2D();
  // The spot is worked out before the surface takes the rider and applied afterwards, so the rider
  // ends up there wherever OnReachedCollider has put it.
  const Vec2 spot = collider ? XY(collider->WorldBounds().center) : XY(surface->transform()->Position());
  surface->OnReachedCollider(rider);
  CSTransform::SetXAndY(rider->transform(), spot.x, spot.y);
  startScreenCharacters->SetShadowActive(rider, false);
  if (board->TouchParser) board->TouchParser->TouchBusy = true;
}

void StartScreenSkateboards::RemoveRider() {
  const Ref<Item> board = skateboards[currentSkateboardIndex];
  if (Ref<Character> rider = board->GetComponentInChildren<Character>()) {
    RestoreRider(rider, CharacterParent ? CharacterParent : startScreenCharacters->node(), characterStartPosition);
    startScreenCharacters->SetShadowActive(rider, true);
    ridersToPutBack.Add(rider);
  }
  // Steps on even when the board was empty. Three boards give 0, 1, 2, 0; the list must not be
  // empty, as the remainder would then divide by zero.
  currentSkateboardIndex = (currentSkateboardIndex + 1) % skateboards.Count();
}

void StartScreenSkateboards::LateTick() { DeferredPutBackInWaitingList(); }

void StartScreenSkateboards::DeferredPutBackInWaitingList() {
  for (Ref<Character> rider : ridersToPutBack) startScreenCharacters->PutBackInReservedWaitingList(rider);
  ridersToPutBack.Clear();
}
