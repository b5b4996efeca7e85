/*
 * Drives the lap shared by the parade's vehicles and leaves the particulars to virtual methods.
 * After the character parade has started, SetUpVehicle builds the vehicle once; Tick then holds
 * still while IsSetUp is false. Each lap is a wait at the start, a drive to LapEndX and a jump
 * back, followed by OnLapEnd, where the subclass changes riders. The remaining helpers load items,
 * place shadows and return riders for the subclasses.
 */
#include "startscreen/parade/StartScreenLoopVehicle.h"

#include "characters/Character.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "startscreen/parade/ParadeDraw.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(StartScreenLoopVehicle, Behaviour, ShadowTemplate, StartPosition, EndPosition);

void StartScreenLoopVehicle::OnFirstFrame() {
  const auto aside = ParadeDraw::Aside();
  StartRoutine(SetUp());
}

Routine StartScreenLoopVehicle::SetUp() {
  startScreenCharacters = Scenes::Find<StartScreenCharacters>();
  while (!startScreenCharacters || !startScreenCharacters->Started) {
    co_await NextFrame();
    if (!startScreenCharacters) startScreenCharacters = Scenes::Find<StartScreenCharacters>();
  }
  // Taken again here because the one in OnFirstFrame ended with that call.
  const auto aside = ParadeDraw::Aside();
  SetUpVehicle();
}

void StartScreenLoopVehicle::Tick() {
  const auto aside = ParadeDraw::Aside();
  if (!startScreenCharacters || !startScreenCharacters->Started || !IsSetUp()) return;
  timer += Time::Delta();
  FollowShadows();
  // The timer runs on during the drive, so this stays passed until the lap ends. With a wait of 2
  // seconds, a speed of 5 and 40 units to go, a lap takes about 10 seconds.
  if (timer < WaitTime()) return;
  OnMoving();
  const Ref<Item> vehicle = Moving();
  if (!vehicle) return;
  if (vehicle->transform()->Position().x < LapEndX()) {
    CSTransform::SetX(vehicle->transform(), vehicle->transform()->Position().x + Speed() * Time::Delta());
    return;
  }
  // The vehicle goes back before OnLapEnd, which may change what Moving returns.
  ToStart(vehicle);
  timer = 0;
  OnLapEnd();
}

float StartScreenLoopVehicle::LapEndX() const { return EndPosition ? EndPosition->Position().x : 0; }

Ref<Item> StartScreenLoopVehicle::SetUpItem(const std::string& path, bool tap) {
  const Ref<Node> original = VimoSerialization::LoadFromBundle(path);
  if (!original) {
    Log::Error("{} finds no template at {}", node()->Name, path);
    return nullptr;
  }
  const Ref<Item> item = Instantiate(original, node())->GetComponent<Item>();
  if (!item) return nullptr;
  ToStart(item);
  if (tap) {
    if (PlaySoundLoop* loop = item->Tappable.OnSoundLoop.Find()) loop->Enabled = false;
    item->Tappable.SwitchState(true);
  }
  MakeBusy(item->node());
  return item;
}

Ref<Node> StartScreenLoopVehicle::InitShadow() {
  if (!ShadowTemplate) return nullptr;
  // Needs startScreenCharacters, so it can be called from SetUpVehicle but not earlier.
  const Ref<Node> shadow = Instantiate(ShadowTemplate, startScreenCharacters->shadowParent);
  if (Ref<ComponentContainer> container = shadow->GetComponent<ComponentContainer>())
    container->DepthSorting.OverrideAddToBaseDepthHandlers();
  return shadow;
}

void StartScreenLoopVehicle::PlaceShadowUnder(Ref<Node> shadow, Ref<Item> vehicle, Vec2 offset) {
  const Ref<CollisionArea> ground = vehicle->GroundBox();
  const float x = ground ? ground->GetVudizCenter().x : vehicle->transform()->Position().x;
  // Only x is relative to the vehicle; offset.y is the shadow's height itself. A ground centre at
  // x 3 with the offset {0, -6.85} puts the shadow at (3, -6.85), however high the vehicle is.
  CSTransform::SetXAndY(shadow, x + offset.x, offset.y);
}

void StartScreenLoopVehicle::ToStart(Ref<Item> vehicle) const {
  if (!vehicle || !StartPosition) return;
  const Vec3 start = StartPosition->Position();
  // Leaves z alone, so the vehicle's depth survives the jump.
  CSTransform::SetXAndY(vehicle->transform(), start.x, start.y);
}

void StartScreenLoopVehicle::MakeBusy(Ref<Node> root) {
  // Inactive children are included, so a part that is switched on later is marked as well.
  for (Ref<TouchInputParser> parser : root->GetComponentsInChildren<TouchInputParser>(Search::IncludeInactive))
    parser->TouchBusy = true;
}

void StartScreenLoopVehicle::RestoreRider(Ref<Character> rider, Ref<Node> parent, Vec3 localPosition) {
  rider->DepthSorting.DetachFromParentDepthSorter();
  if (rider->RightLegAnimator) rider->RightLegAnimator->Animate(LegAnimator::LegStateEnum::Standing);
  if (rider->LeftLegAnimator) rider->LeftLegAnimator->Animate(LegAnimator::LegStateEnum::Standing);
  rider->transform()->SetParent(parent);
  // Set after the new parent, from which it is measured.
  rider->transform()->SetLocalPosition(localPosition);
}
