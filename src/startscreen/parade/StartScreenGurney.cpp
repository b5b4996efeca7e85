/*
 * Runs the gurney's laps on top of the loop vehicle, which does the waiting, the driving and the
 * jump back. The gurney carries a patient as its child, while the doctor is a separate character
 * who walks behind under his own walking component. Both are borrowed from the character parade's
 * waiting list and must be handed back in their ordinary state at the end of each lap, so each Get
 * method has a Remove method that undoes it.
 */
#include "startscreen/parade/StartScreenGurney.h"

#include "characters/Character.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "startscreen/parade/ParadeSeat.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(StartScreenGurney, StartScreenLoopVehicle, DoctorWalkSpeed, DoctorParent);

namespace {

constexpr float kLapOvershoot = 5;  ///< The gurney drives this far past the end, so that the doctor leaves too.
constexpr float kDoctorBehind = 2.4f;
constexpr float kDoctorY = -6.45f;
constexpr float kDoctorWalkModifier = 0.5f;
constexpr Vec2 kGurneyShadowOffset{0.3f, -6.85f};

}  // namespace

void StartScreenGurney::SetUpVehicle() {
  gurney = SetUpItem(kGurneyPath, false);
  // Without a gurney IsSetUp stays false, and the base class's Tick then does nothing.
  if (!gurney) return;
  gurney->DepthSorting.OverrideAddToBaseDepthHandlers();
  gurney->DepthSorting.CalculateBaseThickness();
  if (DoctorParent) gurney->DepthSorting.AttachToParentDepthSorter(DoctorParent->node(), false);
  gurneyShadow = InitShadow();
  GetRider();
  GetDoctor();
}

// An end at x 20 makes the lap end at 25, which at the gurney's 5 units a second is one more
// second of driving.
float StartScreenGurney::LapEndX() const { return StartScreenLoopVehicle::LapEndX() + kLapOvershoot; }

void StartScreenGurney::FollowShadows() {
  CSTransform::SetXAndY(gurneyShadow, gurney->transform()->Position().x + kGurneyShadowOffset.x, kGurneyShadowOffset.y);
}

// The gurney is already back at the start when this runs. The new patient is drawn before the old
// doctor is handed back, so the doctor of one lap does not become the patient of the next, though
// the old patient may become the doctor.
void StartScreenGurney::OnLapEnd() {
  RemoveRider();
  GetRider();
  RemoveDoctor();
  GetDoctor();
}

void StartScreenGurney::GetRider() {
  const Ref<Character> patient = startScreenCharacters->GetCharacterFromWaitingList();
  if (!patient) return;
  ParadeSeat::LieOn(patient, gurney->node());
  patient->Health.AddHealthState(HealthComponent::GetRandomOrdinaryDisease(), true);
  startScreenCharacters->SetShadowActive(patient, false);
}

void StartScreenGurney::RemoveRider() {
  const Ref<Character> patient = gurney->GetComponentInChildren<Character>();
  if (!patient) return;  // The last lap went without one.
  patient->DepthSorting.DetachFromParentDepthSorter();
  // The parent has to change before the local position is set below, since that position counts
  // from the new parent.
  patient->transform()->SetParent(startScreenCharacters->node());
  patient->Health.AddHealthState(Tag::CureAllDiseases, true);
  startScreenCharacters->PutBackInWaitingList(patient);
  startScreenCharacters->SetShadowActive(patient, true);
  patient->ResetStates();
  patient->ResetLimbAnimationsAndItemsInThem();
  const Vec3 start = StartPosition ? StartPosition->Position() : Vec3{};
  patient->transform()->SetLocalPosition({start.x, start.y, patient->transform()->LocalPosition().z});
}

void StartScreenGurney::GetDoctor() {
  if (DoctorParent) DoctorParent->DepthSorting.OverrideAddToBaseDepthHandlers();
  doctor = startScreenCharacters->GetCharacterFromWaitingList();
  if (!doctor) return;
  startScreenCharacters->SetEscorted(doctor, true);
  if (DoctorParent) doctor->DepthSorting.AttachToParentDepthSorter(DoctorParent->node(), false);
  // A start at x -20 puts the doctor at -22.4.
  CSTransform::SetXAndY(doctor->transform(), (StartPosition ? StartPosition->Position().x : 0) - kDoctorBehind,
                        kDoctorY);
}

void StartScreenGurney::StartDoctor() {
  // OnMoving calls this on every tick of the drive, and the flag lets the walk be set up only once
  // a lap.
  if (doctorStarted || !doctor) return;
  doctor->SetSidewalkPosition({EndPosition ? EndPosition->Position().x : 0, kDoctorY}, kDoctorWalkModifier);
  doctor->WalkingComponent.IsWalking = true;
  doctor->IsOnSideWalk = true;
  // The default of 10 with the modifier of 0.5 gives 5 units a second, the gurney's own speed, so
  // the doctor keeps his distance. Change one and the other has to follow.
  doctor->WalkingComponent.WalkSpeed = DoctorWalkSpeed;
  doctorStarted = true;
}

void StartScreenGurney::RemoveDoctor() {
  doctorStarted = false;
  if (!doctor) return;
  doctor->DepthSorting.DetachFromParentDepthSorter();
  doctor->transform()->SetParent(startScreenCharacters->node());
  startScreenCharacters->SetEscorted(doctor, false);
  startScreenCharacters->PutBackInWaitingList(doctor);
  doctor->IsOnSideWalk = false;
  const Vec3 start = StartPosition ? StartPosition->Position() : Vec3{};
  doctor->transform()->SetLocalPosition({start.x, start.y, doctor->transform()->LocalPosition().z});
  doctor = nullptr;
}
