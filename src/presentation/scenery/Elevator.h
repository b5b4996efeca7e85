#pragma once

#include "frame/RangeFloat.h"
#include "graphics/GraphicsForward.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/PlayRandomClip.h"

class BackButton;
class EffectObject;
class GlowInTheDark;
class RecordingManager;
class SceneObject;

/// The floor of an elevator's cabin, with its buttons and doors. Each floor of a building is a scene with one of
/// these, and a ride is a scene change.
class Elevator : public VudizSurface {
 public:
  enum class MoveState { Idle, GoUp, GoDown, ComeUp, ComeDown };

  struct Button {
    enum Frame { kNormal, kSelected, kRefused };

    std::string SceneName;
    Ref<TouchInputParser> TouchParser;
    PlayRandomClip ButtonAudio, ButtonFailAudio;
    float FloorArrowAngle = 0;
    Ref<MeshAnimator> animator;  ///< It may have a `GlowInTheDark` beside it, for the selected frame.

    void SetAnimatorFrame(int frame) const;
  };

  List<Button> Buttons;  ///< From the lowest floor up.
  // The doors are one of these three.
  Ref<EffectObject> DoorMover;    ///< Open when its mover has moved.
  Ref<SceneObject> AnimatedDoor;  ///< Open when its tappable is on.
  List<Ref<SceneObject>> extraAnimatedDoors;
  List<Ref<TouchInputParser>> OtherMovers;  ///< Only made busy.
  float PostCloseDoorTime = 1;              ///< Seconds.
  Ref<Node> floorArrow;
  float floorArrowSpeed = 1;  ///< The seconds that it takes to turn.
  bool shouldMoveVertically = false;
  List<Ref<Node>> verticalMoveTransforms;
  RangeFloat verticalMoveRange;  ///< The local y below and above the floor.
  float verticalMoveSpeed = 1;   ///< Moves a second.
  PlayRandomClip startMovingUp, startMovingDown, stopMovingUp, stopMovingDown;
  Ref<RecordingManager> recordingManager;  ///< By default the scene's.

  static inline Ref<Elevator> CurrentSceneElevator;

  /// Where the camera starts when a floor is reached by elevator.
  static std::optional<float> ElevatorPosition(std::string_view sceneTitle);

  void OnReleaseButton(const VTouch& touch, bool insideTouchArea, Ref<TouchInputParser> parser);
  void OnRelease(int index);
  Ref<ComponentContainer> GetSeat() const;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedLateTick() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  void OnStartRecord() { isRecording = true; }
  void OnStopRecord() { isRecording = false; }
  void BackButtonPressed() { StopArrival(); }
  void StopArrival();

  Routine _ReturnToNormalDelayed(int index);
  Routine _PlayEffectsThenLoad(std::string floor);
  static Routine LoadScene(std::string floor);
  Routine _OpenOnArrival();
  List<Ref<SceneObject>> AnimatedDoors() const;
  void ShutDoorsAtOnce();

  void StartMoveElevatorVertically(bool isLeavingScene);
  void TryMoveVertically();
  void TryUpdateFloorArrow();
  void SetControlsBusy(bool busy);

  // These carry a ride from one floor's scene to the next.
  static inline int previousFloorIndex = 0;
  static inline int currentFloorIndex = 0;
  static inline bool buttonWasPressed = false;

  float verticalMoveStartTime = 0;
  float verticalMoveProgress = 0;
  MoveState verticalMoveState = MoveState::Idle;
  Routine openOnArrivalEnumerator;
  float buttonPressedTime = 0;
  bool isRecording = false;
  Ref<BackButton> backButton;
};
