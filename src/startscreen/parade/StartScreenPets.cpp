/*
 * Walks the scene's pets from StartPosition towards EndPosition and uses them again. The first
 * frame gives each pet a pivot and, with a template, a shadow; Pets, petPivots and Shadows share
 * one index from then on. A pet goes from waitingList to visiblePets and walks. Once it has
 * stopped, Tick sets it back at the start and LateTick returns it to waitingList.
 */
#include "startscreen/parade/StartScreenPets.h"

#include "frame/CSTransform.h"
#include "objects/ComponentContainer.h"
#include "placement/CollisionArea.h"
#include "puzzles/Pet.h"
#include "startscreen/parade/ParadeDraw.h"

DESCRIBE(StartScreenPets, Behaviour, StartPosition, EndPosition, shadowParent, petsStartTapped, ShadowTemplate,
         DistanceBetweenPets, TimeUntilNextPetMin, TimeUntilNextPetMax, startOffset, walkSpeedRange);
DESCRIBE_METHODS(StartScreenPets, PlayButtonPressed);

namespace {

constexpr float kPetWalkModifier = 0.5f;
constexpr float kPetStepMax = 0.4f, kPetStepMin = 0.3f;
constexpr float kPetJitter = 0.5f;

// Height of the pet's origin above the bottom of its ground box, or 0 without a box. An origin at
// y 2 and a foot at 0.5 give 1.5, and a pet set 1.5 above its pivot has its foot on the pivot.
float FootOffset(const Pet& pet) {
  const Ref<CollisionArea> foot = pet.GroundBox();
  return foot ? pet.transform()->Position().y - foot->GetBottomCenterVudizPoint().y : 0;
}

}  // namespace

void StartScreenPets::OnFirstFrame() {
  const auto aside = ParadeDraw::Aside();
  SetupPets();
  if (shadowParent) {
    if (Ref<ComponentContainer> container = shadowParent->GetComponent<ComponentContainer>())
      container->DepthSorting.Sort();
  }
  // Infinity is past every wait, so the first Tick with pets starts a round at once instead of
  // waiting out timeUntilNextPet.
  timer = kInfinity;
  Started = true;
}

void StartScreenPets::SetupPets() {
  Pets = Scenes::FindAll<Pet>();
  Shadows = List<Ref<Node>>(Pets.Count());
  petPivots = List<Ref<Node>>(Pets.Count());
  for (int i = 0; i < Pets.Count(); ++i) {
    const Ref<Pet> pet = Pets[i];
    const Ref<Node> pivot = Node::Create("PetParent", node());
    pivot->SetPosition(StartPosition ? StartPosition->Position() : Vec3{});
    const float feet = FootOffset(*pet);
    pet->transform()->SetParent(pivot);
    pet->transform()->SetLocalPosition({0, feet, 0});
    petPivots[i] = pivot;
    if (petsStartTapped) pet->Tappable.TurnOn(false, false);
  }
  for (int i = 0; i < Pets.Count(); ++i) {
    const Ref<Pet> pet = Pets[i];
    // Without a template the pet still walks. Its place in Shadows stays empty, which
    // UpdateShadows and SetShadowActive check for.
    if (!ShadowTemplate) {
      Log::Error("no shadow prefab defined!");
    } else {
      const Ref<Node> shadow = Instantiate(ShadowTemplate, shadowParent ? shadowParent : petPivots[i]);
      if (Ref<ComponentContainer> container = shadow->GetComponent<ComponentContainer>())
        container->DepthSorting.OverrideAddToBaseDepthHandlers();
      Shadows[i] = shadow;
    }
    waitingList.Add(pet);
    pet->DepthSorting.CalculateBaseThickness();
    pet->DepthSorting.OverrideAddToBaseDepthHandlers();
  }
  // Comes after both loops, since it draws from waitingList and moves the pivots.
  PopulateLineup();
  if (!Pets.Empty()) StartRoutine(SortHack(Pets.First()));
}

void StartScreenPets::PopulateLineup() {
  for (Ref<Pet> pet : Pets) pet->DepthSorting.Sort();
  if (!StartPosition || !EndPosition) return;
  const Vec3 start = StartPosition->Position();
  // Fills the path so that the scene doesn't begin empty. From x -10 to 10 with 3.8 between pets,
  // the places are -6.2, -2.4, 1.4, 5.2 and 9, each then shifted by up to half a unit. The loop
  // ends early when no pet is left.
  for (float a = start.x + DistanceBetweenPets; a < EndPosition->Position().x; a += DistanceBetweenPets) {
    const Ref<Pet> pet = GetPetFromWaitingList();
    if (!pet) break;
    const Ref<CollisionArea> foot = pet->GroundBox();
    const float b = foot ? foot->GetBottomCenterVudizPoint().y : 0;
    PivotOf(pet)->SetPosition({a + Random::Float(-kPetJitter, kPetJitter), start.y + b, 0});
    StartPet(pet);
  }
}

Ref<Pet> StartScreenPets::GetPetFromWaitingList() {
  const Ref<Pet> pet = ParadeDraw::Take(waitingList);
  if (pet) visiblePets.Add(pet);
  return pet;
}

void StartScreenPets::StartPet(Ref<Pet> pet) {
  const auto aside = ParadeDraw::Aside();
  if (pet->Drag.MirrorInDragDirection == Draggable::MirrorDirection::OnMoveRight) pet->ScaleComponent.Mirror(true);
  Walking& walk = pet->WalkingComponent;
  // The pivot carries the pet, so the pet keeps its local foot offset and UpdateShadows can follow
  // the pivot alone.
  walk.TransformToRotate = PivotOf(pet);
  walk.SetDestination(EndPosition ? XY(EndPosition->Position()) : Vec2{});
  walk.WalkSpeedModifier = kPetWalkModifier;
  // Tick takes a visible pet with this flag off for one that has arrived.
  walk.IsWalking = true;
  walk.WalkSpeed = Random::Float(walkSpeedRange.x, walkSpeedRange.y);
  walk.WalkStepLengthMax = kPetStepMax;
  walk.WalkStepLengthMin = kPetStepMin;
  walk.Activated = true;
}

// Tick lists the pet as visible before this routine has set it walking. It isn't taken for an
// arrival because Tick looks for those only when its timer has run out again, so a delay has to
// stay shorter than that wait.
Routine StartScreenPets::StartPetAfterDelay(float delay, Ref<Pet> pet) {
  co_await Seconds{delay};
  if (!pet) co_return;
  PivotOf(pet)->SetPosition(StartPosition->Position() + startOffset);
  StartPet(pet);
}

void StartScreenPets::Tick() {
  const auto aside = ParadeDraw::Aside();
  if (Pets.Empty()) return;
  UpdateShadows();
  timer += Time::Delta();
  // After the play button no pet is sent or collected, but the shadows above still follow their
  // pivots.
  if (playButtonPressed || timer < timeUntilNextPet) return;
  Ref<Pet> returned;
  for (int i = visiblePets.Count() - 1; i >= 0; --i) {
    const Ref<Pet> pet = visiblePets[i];
    // Arrivals are looked for only when the timer runs out, so a pet that has stopped stays where
    // it is until then.
    if (pet->WalkingComponent.IsWalking || waitingList.Contains(pet)) continue;
    PivotOf(pet)->SetPosition(StartPosition->Position() + startOffset);
    PutBackInWaitingList(pet);
    returned = pet;
  }
  // The timer restarts even when nobody is waiting, so the next try comes after a full new wait.
  timer = 0;
  timeUntilNextPet = Random::Float(TimeUntilNextPetMin, TimeUntilNextPetMax);
  if (waitingList.Empty()) return;
  const Ref<Pet> next = ParadeDraw::AnyBut(waitingList, returned);
  waitingList.Remove(next);
  visiblePets.Add(next);
  StartRoutine(StartPetAfterDelay(0, next));
}

void StartScreenPets::UpdateShadows() {
  for (int i = 0; i < Shadows.Count(); ++i) {
    if (!Shadows[i] || !petPivots[i]) continue;
    const Vec3 at = petPivots[i]->Position();
    // The shadow keeps its own z, which StartScreenSortingHack may have set.
    CSTransform::SetXAndY(Shadows[i], at.x, at.y);
  }
}

void StartScreenPets::PutBackInWaitingList(Ref<Pet> pet) {
  // The pet stays in visiblePets until LateTick, so Tick can't draw it again in the frame in which
  // it was collected.
  if (!petsToPutBack.Contains(pet)) petsToPutBack.Add(pet);
}

void StartScreenPets::LateTick() {
  const auto aside = ParadeDraw::Aside();
  DeferredPutBackInWaitingList();
}

void StartScreenPets::DeferredPutBackInWaitingList() {
  for (Ref<Pet> pet : petsToPutBack) {
    visiblePets.Remove(pet);
    if (!waitingList.Contains(pet)) waitingList.Add(pet);
  }
  petsToPutBack.Clear();
}

// PopulateLineup sorts the pets before it moves their pivots; this sorts one of them again a frame
// later.
Routine StartScreenPets::SortHack(Ref<Pet> pet) {
  co_await NextFrame();
  if (pet) pet->DepthSorting.Sort();
}

void StartScreenPets::SetShadowActive(Ref<Pet> pet, bool active) {
  const int index = Pets.IndexOf(pet);
  if (Shadows.HasIndex(index) && Shadows[index]) Shadows[index]->SetActive(active);
}

// The pet must be one of Pets, as those in waitingList and visiblePets are.
Ref<Node> StartScreenPets::PivotOf(Ref<Pet> pet) const { return petPivots[Pets.IndexOf(pet)]; }
