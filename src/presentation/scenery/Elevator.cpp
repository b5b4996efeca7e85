/*
 * Carries the player between scenes that serve as floors. A released button goes through
 * `OnReleaseButton` to `OnRelease`, which either refuses the ride or blocks input and starts a
 * routine that closes the doors, moves the cabin and loads the scene. On arrival, the first frame
 * uses the press and the two floor indices left by the ride to play the way in: doors shut, cabin
 * brought to rest, doors opened. The late tick moves the cabin and the needle, and the routines
 * wait on the progress it writes.
 */
#include "presentation/scenery/Elevator.h"

#include "behaviours/GlowInTheDark.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "frame/WaitForScene.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "presentation/photo/RecordingManager.h"
#include "presentation/scenery/SceneObject.h"
#include "startscreen/BackButton.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(Elevator::MoveState, Idle, GoUp, GoDown, ComeUp, ComeDown);
DESCRIBE(Elevator::Button, void, SceneName, TouchParser, ButtonAudio, ButtonFailAudio, FloorArrowAngle, animator);
DESCRIBE(Elevator, VudizSurface, Buttons, DoorMover, AnimatedDoor, extraAnimatedDoors, OtherMovers, PostCloseDoorTime,
         floorArrow, floorArrowSpeed, shouldMoveVertically, verticalMoveTransforms, verticalMoveRange,
         verticalMoveSpeed, startMovingUp, startMovingDown, stopMovingUp, stopMovingDown, recordingManager);

namespace {

constexpr float kRefusedButtonTime = 0.5f;    ///< Seconds that a refused floor shows its refused frame.
constexpr float kOtherMoversBusyTime = 0.5f;  ///< Seconds.
constexpr float kSceneSettleTimeout = 3;      ///< Seconds.
constexpr float kHalfWay = 0.5f;
constexpr const char* kGlobeMap = "GlobeMap";

}  // namespace

void Elevator::Button::SetAnimatorFrame(int frame) const {
  if (!animator) return;
  animator->Jump(frame);
  // Only the selected frame glows in the dark; the normal and refused frames put the glow out.
  if (const auto glow = animator->GetComponent<GlowInTheDark>()) glow->SetGlow(frame == kSelected);
}

void Elevator::OnCreate() {
  // One elevator at a time holds `CurrentSceneElevator`. A second one leaves the first in place
  // and goes no further.
  if (CurrentSceneElevator) {
    Log::Error("Trying to assign CurrentSceneElevator while it's already assigned");
    return;
  }
  CurrentSceneElevator = this;
  VudizSurface::OnCreate();
}

void Elevator::OnActivate() {
  BehaviourUpdater::LateTickBehaviours.Add(this);
  for (const Button& button : Buttons) {
    if (button.TouchParser) button.TouchParser->OnReleaseWithParser.Set(this, &Elevator::OnReleaseButton);
  }
  if (!recordingManager) recordingManager = Scenes::Find<RecordingManager>();
  if (recordingManager) {
    recordingManager->OnStartRecord.Add(this, &Elevator::OnStartRecord);
    recordingManager->OnExitPreview.Add(this, &Elevator::OnStopRecord);
  }
  backButton = Scenes::Find<BackButton>();
  if (backButton) backButton->BackButtonPressed.Add(this, &Elevator::BackButtonPressed);
  VudizSurface::OnActivate();
}

void Elevator::OnDeactivate() {
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  for (const Button& button : Buttons) {
    if (button.TouchParser) button.TouchParser->OnReleaseWithParser.Remove(this, &Elevator::OnReleaseButton);
  }
  if (recordingManager) {
    recordingManager->OnStartRecord.Remove(this, &Elevator::OnStartRecord);
    recordingManager->OnExitPreview.Remove(this, &Elevator::OnStopRecord);
  }
  if (backButton) backButton->BackButtonPressed.Remove(this, &Elevator::BackButtonPressed);
  VudizSurface::OnDeactivate();
}

void Elevator::OnDestroyed() {
  VudizSurface::OnDestroyed();
  // Only the holder clears the pointer, so that the end of another elevator can't unseat it.
  if (CurrentSceneElevator == this) {
    CurrentSceneElevator = nullptr;
  } else {
    Log::Error("Destroying an elevator which was not assigned to CurrentSceneElevator");
  }
}

void Elevator::OnFirstFrame() {
  const std::string& floor = PlaysetPlugin::CurrentSceneName();
  for (int i = 0; i < Buttons.Count(); ++i) {
    const bool isHere = Buttons[i].SceneName == floor;
    Buttons[i].SetAnimatorFrame(isHere ? Button::kSelected : Button::kNormal);
    if (isHere) currentFloorIndex = i;
  }
  // Coming from the map is not a ride: with both indices equal the needle stands still, and the
  // cleared press keeps the arrival from playing.
  if (LoadingManager::PreviousSceneName == kGlobeMap) {
    previousFloorIndex = currentFloorIndex;
    buttonWasPressed = false;
  }
  // A press still set here means that the lift brought the player. It is cleared right after,
  // since `OnReleaseButton` ignores every button while it is set.
  if (buttonWasPressed) openOnArrivalEnumerator = StartCountedRoutine(_OpenOnArrival());
  buttonWasPressed = false;
  VudizSurface::OnFirstFrame();
}

void Elevator::ManagedLateTick() {
  VudizSurface::ManagedLateTick();
  TryUpdateFloorArrow();
  TryMoveVertically();
}

Ref<ComponentContainer> Elevator::GetSeat() const {
  // The seat is expected on the first child; with no children, or no container on that child,
  // there is none.
  if (node()->ChildCount() == 0) return {};
  return node()->Child(0)->GetComponent<ComponentContainer>();
}

// Buttons.

void Elevator::OnReleaseButton(const VTouch& /*touch*/, bool insideTouchArea, Ref<TouchInputParser> parser) {
  if (!insideTouchArea || buttonWasPressed) return;
  // All buttons share this handler, so the parser tells which one was released.
  const auto button = std::ranges::find(Buttons, parser, &Button::TouchParser);
  if (button == Buttons.end()) {
    Log::Error("could not find button pressed!");
    return;
  }
  OnRelease(static_cast<int>(button - Buttons.begin()));
}

void Elevator::OnRelease(int index) {
  const std::string& floor = PlaysetPlugin::CurrentSceneName();
  // The needle and the cabin's direction both start from the floor the player is on, so it is
  // looked up anew at each press.
  for (int i = 0; i < Buttons.Count(); ++i) {
    if (Buttons[i].SceneName == floor) previousFloorIndex = i;
  }
  currentFloorIndex = index;
  buttonPressedTime = Time::Now();  // The needle turns even when the ride is refused below.

  if (LoadingManager::LockGuiInteractions || TouchParserManager::Instance()->BlockAllInputs) return;
  Button& pressed = Buttons[index];
  if (pressed.SceneName == floor) {
    // The lift is here already: its button lights and dings all the same.
    pressed.ButtonAudio.Play();
    pressed.SetAnimatorFrame(Button::kSelected);
    StartCountedRoutine(_ReturnToNormalDelayed(index));
    return;
  }
  // Set before the check for a recording, so that a refused button also shuts out further presses
  // until `_ReturnToNormalDelayed` clears it.
  buttonWasPressed = true;

  if (isRecording) {
    pressed.ButtonFailAudio.Play();
    pressed.SetAnimatorFrame(Button::kRefused);
    if (recordingManager) recordingManager->WiggleRecordingGui();
    StartCountedRoutine(_ReturnToNormalDelayed(index));
    return;
  }

  // Only a ride that really starts may cut the doors' opening short: they close again on the way out.
  StopArrival();
  // Keeps the player from touching anything while the doors close and the scene changes;
  // `OnRelease` itself turns back while this is set.
  TouchParserManager::Instance()->BlockAllInputs = true;
  for (int i = 0; i < Buttons.Count(); ++i) {
    if (i != index) Buttons[i].SetAnimatorFrame(Button::kNormal);
  }
  pressed.ButtonAudio.Play();
  pressed.SetAnimatorFrame(Button::kSelected);
  StartCountedRoutine(_PlayEffectsThenLoad(pressed.SceneName));
}

void Elevator::StopArrival() {
  if (!openOnArrivalEnumerator) return;
  StopCountedRoutine(openOnArrivalEnumerator);
  openOnArrivalEnumerator = nullptr;
}

// Serves both the refused floor and the floor already reached, and frees the buttons again after
// half a second.
Routine Elevator::_ReturnToNormalDelayed(int index) {
  co_await Seconds{kRefusedButtonTime};
  Buttons[index].SetAnimatorFrame(Button::kNormal);
  buttonWasPressed = false;
}

// The ride.

List<Ref<SceneObject>> Elevator::AnimatedDoors() const {
  List<Ref<SceneObject>> doors;
  if (AnimatedDoor) doors.Add(AnimatedDoor);
  for (const auto door : extraAnimatedDoors) {
    if (door) doors.Add(door);
  }
  return doors;
}

void Elevator::ShutDoorsAtOnce() {
  for (const auto door : AnimatedDoors()) door->Tappable.TurnOff(true);
}

// `floor` is taken by value because the routine outlives the call, and a reference would have to
// stay valid across its waits.
Routine Elevator::_PlayEffectsThenLoad(std::string floor) {
  // Just one way of closing is played. A sliding door counts only if it has been moved; otherwise
  // the hinge falls to the animated doors, and without those the other movers are marked busy for
  // a moment.
  if (DoorMover && DoorMover->Mover.HasMoved) {
    // The door is checked again after each frame of waiting, as it may be destroyed in the
    // meantime.
    DoorMover->Mover.MoveBack(true, false);
    while (DoorMover && DoorMover->Mover.IsMoving) co_await NextFrame();
    co_await Seconds{PostCloseDoorTime};
  } else if (AnimatedDoor) {
    for (const auto door : AnimatedDoors()) {
      if (door->Tappable.IsOn()) door->Tappable.TurnOff(false);
    }
    co_await Seconds{PostCloseDoorTime};
  } else {
    for (const auto mover : OtherMovers) {
      if (mover) mover->TouchBusy = true;
    }
    co_await Seconds{kOtherMoversBusyTime};
  }

  if (shouldMoveVertically) {
    // The scene change begins when the cabin is half way, so the rest of the motion runs on behind
    // the transition.
    StartMoveElevatorVertically(true);
    while (verticalMoveProgress < kHalfWay) co_await NextFrame();
  }
  LoadingManager::PrepareEnterLocation(floor, std::nullopt);
  LoadingManager::Transition(LoadScene(floor), false);
}

Routine Elevator::LoadScene(std::string floor) {
  co_await WaitForScene(kSceneSettleTimeout);
  // Sets the camera for the floor being entered, not the one being left, so that the view opens at
  // its elevator. A floor with no known position keeps the camera it had.
  if (const auto cameraX = ElevatorPosition(floor)) GlobalSaveMetaData::SetCameraPositionForScene(floor, *cameraX);
  // Must come before `Load`, while the objects of this scene still exist to be saved.
  VimoSerialization::Instance()->SaveVudizBeforeLeaving();
  LoadingManager::Load(floor);
}

Routine Elevator::_OpenOnArrival() {
  const auto shutDoorMover = [this] {
    DoorMover->Mover.LockAllTouchParsersInvolved(true);
    DoorMover->Mover.ResetPositions();
  };
  if (DoorMover) {
    // The doors are shut before the cabin moves, so that it never arrives with them open.
    shutDoorMover();
  } else if (AnimatedDoor) {
    ShutDoorsAtOnce();
  }

  if (shouldMoveVertically) {
    StartMoveElevatorVertically(false);
    while (verticalMoveProgress < 1) co_await NextFrame();
  }

  if (DoorMover) {
    // Frames may have passed while the cabin moved, so the doors are shut once more and the
    // opening starts from a known position.
    shutDoorMover();
    co_await Seconds{PostCloseDoorTime};
    DoorMover->Mover.Move(false, false);
    while (DoorMover && DoorMover->Mover.IsMoving) co_await NextFrame();
    if (DoorMover) DoorMover->Mover.LockAllTouchParsersInvolved(false);
  } else if (AnimatedDoor) {
    ShutDoorsAtOnce();
    co_await Seconds{PostCloseDoorTime};
    for (const auto door : AnimatedDoors()) door->Tappable.TurnOn(false);
  }
  // Tells `StopArrival` that there is no routine left to stop.
  openOnArrivalEnumerator = nullptr;
}

// The cabin's motion and the floor needle.

void Elevator::StartMoveElevatorVertically(bool isLeavingScene) {
  if (!shouldMoveVertically) return;
  // Only an arrival needs this, because a departure has already blocked all input.
  if (!isLeavingScene) SetControlsBusy(true);
  verticalMoveStartTime = Time::Now();
  // The late tick has let the progress run far past 1 since the last move. Without this reset, the
  // loops that wait on it would end at once.
  verticalMoveProgress = 0;

  // Floors are compared by their place in `Buttons`, so the list must run from the lowest to the
  // highest. A ride from 0 to 2 leaves with `GoUp` and arrives with `ComeUp`.
  const bool up = previousFloorIndex < currentFloorIndex;
  if (up) {
    verticalMoveState = isLeavingScene ? MoveState::GoUp : MoveState::ComeUp;
  } else {
    verticalMoveState = isLeavingScene ? MoveState::GoDown : MoveState::ComeDown;
  }
  switch (verticalMoveState) {
    case MoveState::GoUp: startMovingUp.Play(); break;
    case MoveState::GoDown: startMovingDown.Play(); break;
    case MoveState::ComeUp: stopMovingUp.Play(); break;
    case MoveState::ComeDown: stopMovingDown.Play(); break;
    case MoveState::Idle: break;
  }
  Log::Info("{} -> {}, {}, {}", previousFloorIndex, currentFloorIndex, isLeavingScene ? "Leaving" : "Arriving",
            EnumName(verticalMoveState));
}

void Elevator::TryMoveVertically() {
  if (!shouldMoveVertically) return;
  const float low = verticalMoveRange.GetMin();
  const float high = verticalMoveRange.GetMax();
  float from = 0;
  float to = 0;
  // The resting height is 0: departures move from it to an end of the range, arrivals from an end
  // to it. With a range of -10 to 10, `ComeUp` starts at -10 and is at -5 half way.
  switch (verticalMoveState) {
    case MoveState::GoUp: to = high; break;
    case MoveState::GoDown: to = low; break;
    case MoveState::ComeUp: from = low; break;
    case MoveState::ComeDown: from = high; break;
    case MoveState::Idle: break;
  }
  // The speed is in rides per second: at 0.5, the whole motion takes two seconds.
  verticalMoveProgress = (Time::Now() - verticalMoveStartTime) * verticalMoveSpeed;
  for (const auto moved : verticalMoveTransforms) {
    if (moved) CSTransform::SetLocalY(moved, SmoothStep(from, to, verticalMoveProgress));
  }
  if (verticalMoveProgress < 1) return;
  verticalMoveState = MoveState::Idle;
  // Also reached on every tick at rest, so the controls stay free whenever no move is under way.
  SetControlsBusy(false);
}

void Elevator::TryUpdateFloorArrow() {
  if (!floorArrow) return;
  const auto angle = [this](int index) { return index < Buttons.Count() ? Buttons[index].FloorArrowAngle : 0; };
  // `floorArrowSpeed` is a time in seconds: at 2, the needle is half way one second after the
  // press. At 0 or less it points to the new floor at once.
  const float turned = floorArrowSpeed > 0 ? (Time::Now() - buttonPressedTime) / floorArrowSpeed : 1;
  CSTransform::SetLocalEulerAngleZ(floorArrow, Lerp(angle(previousFloorIndex), angle(currentFloorIndex), turned));
}

void Elevator::SetControlsBusy(bool busy) {
  for (const Button& button : Buttons) {
    if (button.TouchParser) button.TouchParser->TouchBusy = busy;
  }
  if (AnimatedDoor && AnimatedDoor->Tappable.TouchParser) AnimatedDoor->Tappable.TouchParser->TouchBusy = busy;
}
