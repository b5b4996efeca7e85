/*
 * Sends the same office chair by, lap after lap, with a waiting character on it. Set-up makes the
 * chair and its shadow and seats the first rider; each lap end puts that rider back and seats the
 * next.
 */
#include "startscreen/parade/StartScreenOfficeChairs.h"

#include "characters/Character.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "startscreen/parade/ParadeSeat.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(StartScreenOfficeChairs, StartScreenLoopVehicle, CharacterParent);

namespace {

constexpr Vec2 kChairShadowOffset{0.25f, -5.85f};

}  // namespace

void StartScreenOfficeChairs::SetUpVehicle() {
  if (Ref<ComponentContainer> own = GetComponent<ComponentContainer>())
    own->DepthSorting.OverrideAddToBaseDepthHandlers();
  chair = SetUpItem(kChairPath, true);
  // Without a chair nobody is seated, and IsSetUp stays false.
  if (!chair) return;
  chair->DepthSorting.AttachToParentDepthSorter(node(), false);
  CSTransform::SetLocalZ(chair->transform(), 0);
  chair->Drag.TouchStart();
  chairShadow = InitShadow();
  GetRider();
}

void StartScreenOfficeChairs::FollowShadows() { PlaceShadowUnder(chairShadow, chair, kChairShadowOffset); }

void StartScreenOfficeChairs::OnLapEnd() {
  // The old rider leaves first, because GetRider overwrites characterStartPosition, which
  // RemoveRider still needs.
  RemoveRider();
  GetRider();
}

void StartScreenOfficeChairs::GetRider() {
  const Ref<Character> rider = startScreenCharacters->GetCharacterFromWaitingList();
  // With nobody waiting the chair stays empty, and the next RemoveRider finds no character and
  // returns.
  if (!rider) return;
  characterStartPosition = rider->transform()->LocalPosition();
  ParadeSeat::SitOn(rider, chair->node());
  startScreenCharacters->SetShadowActive(rider, false);
}

void StartScreenOfficeChairs::RemoveRider() {
  const Ref<Character> rider = chair->GetComponentInChildren<Character>();
  if (!rider) return;
  RestoreRider(rider, CharacterParent ? CharacterParent : startScreenCharacters->node(), characterStartPosition);
  startScreenCharacters->SetShadowActive(rider, true);
  startScreenCharacters->PutBackInWaitingList(rider);
}
