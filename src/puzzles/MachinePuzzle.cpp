/*
 * Compares each piece's button with its counted state in every late frame and carries a difference
 * over to the lamp, the animator, the counts and the sounds. The fan and the gauge angles come
 * first, from the counts as the frame began, then the pieces, and last the door, which needs the
 * final count, and the lever. SetPuzzlePieceActive writes the old count, the new count and the
 * time of the change, and the fan and the gauges blend by these three.
 */
#include "puzzles/MachinePuzzle.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/scenery/SceneObject.h"

DESCRIBE(MachinePuzzle::PuzzlePiece, void, Button, Lamp, Gauge, Animator);
DESCRIBE(MachinePuzzle, ComponentContainer, PuzzlePieces, WhileOnAudio_1, WhileOnAudio_2, WhileOnAudio_3,
         WhileOnAudio_4, WhileOnAudio_5, OnStartAudio, WhileOnAudio, ExtraWhileOnAudio, OnStopAudio, GlassDoor, Lever,
         MyBiggestFan, OnFinishedParticles, LightStringAnimator);

void MachinePuzzle::OnCreate() {
  AddParts(OnStartAudio, WhileOnAudio, ExtraWhileOnAudio, OnStopAudio);
  ComponentContainer::OnCreate();
}

void MachinePuzzle::OnActivate() {
  BehaviourUpdater::LateTickBehaviours.Add(this);
  ComponentContainer::OnActivate();
}

void MachinePuzzle::OnDeactivate() {
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  ComponentContainer::OnDeactivate();
}

void MachinePuzzle::OnFirstFrame() {
  if (GlassDoor && GlassDoor->Tappable.TouchParser) GlassDoor->Tappable.TouchParser->TouchBusy = true;
  ComponentContainer::OnFirstFrame();
}

// The count of pieces on is not saved: the first late frame counts the buttons that their records left on, one
// after another, so that a machine left running starts up again at once.
void MachinePuzzle::ManagedLateTick() {
  const float now = Time::Now();
  TurnFan(now);
  oldEulerZ = GaugeAngle(oldActiveAmount);
  // Going from one piece on to two, the angles are 50 - 22 = 28 and 50 - 44 = 6 degrees.
  newEulerZ = GaugeAngle(activeAmount);
  for (int i = 0; i < PuzzlePieces.Count(); ++i) {
    PuzzlePiece& piece = PuzzlePieces[i];
    const bool pressed = piece.Button && piece.Button->Tappable.IsOn();
    if (piece.Active != pressed) SetPuzzlePieceActive(pressed, piece, i);
    ShowGauge(piece, i, now);
  }
  FollowCount();
  FollowLever();
  ComponentContainer::ManagedLateTick();
}

void MachinePuzzle::TurnFan(float now) {
  // The factor 0.5 spreads a change of speed over two seconds: one second after going from one
  // piece to two, the fan is halfway between 3 and 7.5, at 5.25 degrees a late frame.
  currentFanSpeed = Lerp(FanSpeed(oldActiveAmount), FanSpeed(activeAmount), (now - timeLastButtonPush) * 0.5f);
  if (MyBiggestFan) {
    CSTransform::SetLocalEulerAngleZ(MyBiggestFan, MyBiggestFan->LocalEulerAngles().z + currentFanSpeed);
  }
}

// A working gauge swings within a second from where it was to its new angle, and flickers there; an idle one sinks
// back to rest within a second.
void MachinePuzzle::ShowGauge(PuzzlePiece& piece, int index, float now) const {
  if (!piece.Gauge) return;
  if (piece.Active) {
    piece.LastTimeActive = now;
    // The piece switched last rises from rest, while the others move on from the angle of the
    // previous count.
    const float from = index == lastButtonActivated ? GAUGE_START_ROTATION : oldEulerZ;
    // The flicker is kept in the stored angle, so a piece that is switched off sinks from exactly
    // where its gauge was last shown.
    piece.LastEulerZActive =
        Lerp(from, newEulerZ, Clamp01(now - timeLastButtonPush)) + Random::Float(GAUGE_FLICKER_MIN, GAUGE_FLICKER_MAX);
    CSTransform::SetLocalEulerAngleZ(piece.Gauge, piece.LastEulerZActive);
  } else {
    CSTransform::SetLocalEulerAngleZ(
        piece.Gauge, Lerp(piece.LastEulerZActive, GAUGE_START_ROTATION, Clamp01(now - piece.LastTimeActive)));
  }
}

void MachinePuzzle::FollowCount() {
  if (!GlassDoor) return;
  TappableObject& door = GlassDoor->Tappable;
  // Testing the door's own state makes each branch act once per crossing, so the particles are not
  // restarted every frame. With no pieces at all the counts agree at 0 and the door opens.
  if (activeAmount == PuzzlePieces.Count() && !door.IsOn()) {
    door.TurnOn();
    if (OnFinishedParticles) OnFinishedParticles->Play();
  } else if (activeAmount < PuzzlePieces.Count() && door.IsOn()) {
    door.TurnOff();
    if (OnFinishedParticles) OnFinishedParticles->Stop();
  }
}

void MachinePuzzle::FollowLever() {
  if (!Lever) return;
  // The lever works inverted: off means lit. While it is lit the finishing particles are stopped
  // in every late frame, and since FollowCount runs before this, even those it has just started
  // are stopped in the same frame.
  const bool lit = !Lever->Tappable.IsOn();
  if (lit) {
    if (OnFinishedParticles) OnFinishedParticles->Stop();
    if (LightStringAnimator && !LightStringAnimator->IsPlaying()) LightStringAnimator->Play(1);
  } else if (LightStringAnimator && LightStringAnimator->IsPlaying()) {
    LightStringAnimator->Stop();
    LightStringAnimator->Jump(0);
  }
}

// Expects a real change: called with the state a piece already has, it would still move the count
// by one, so ManagedLateTick compares first. Three buttons found on in the first pass mean three
// calls, ending with an old count of 2 and a new one of 3.
void MachinePuzzle::SetPuzzlePieceActive(bool active, PuzzlePiece& piece, int index) {
  piece.Active = active;
  const int previous = activeAmount;
  oldActiveAmount = activeAmount;
  lastButtonActivated = index;
  activeAmount += active ? 1 : -1;
  timeLastButtonPush = Time::Now();
  if (piece.Lamp) active ? piece.Lamp->Tappable.TurnOn() : piece.Lamp->Tappable.TurnOff();
  if (piece.Animator) active ? piece.Animator->Play(1) : piece.Animator->Stop();
  PlayCountSound(previous);
}

Ref<SoundClip> MachinePuzzle::LayerFor(int active) const {
  switch (active) {
    case 2: return WhileOnAudio_2;
    case 3: return WhileOnAudio_3;
    case 4: return WhileOnAudio_4;
    case 5: return WhileOnAudio_5;
    // A single piece has no layer, as its sound is the base clip that PlayCountSound sets.
    default: return {};
  }
}

// The running sound starts once the start sound has played, and from two pieces on an extra layer plays over it,
// one clip for each count.
void MachinePuzzle::PlayCountSound(int previous) {
  if (activeAmount == 0 && previous == 1) {
    OnStartAudio.Stop();
    WhileOnAudio.Stop();
    ExtraWhileOnAudio.Stop();
    OnStopAudio.Play();
  } else if (activeAmount == 1 && previous == 0) {
    OnStopAudio.Stop();
    ExtraWhileOnAudio.Stop();
    OnStartAudio.Play();
    WhileOnAudio.Parameters.Clip = WhileOnAudio_1;
    const Ref<SoundClip> start = OnStartAudio.Parameters.Clip;
    // A start clip of 2 seconds holds the running sound back by 2 seconds; with no clip there is
    // no delay.
    WhileOnAudio.Parameters.Delay = start ? start->Length() : 0;
    WhileOnAudio.Play();
  } else if (activeAmount >= 2) {
    // WhileOnAudio is not among the sounds stopped here, so the base sound goes on under the
    // layer.
    OnStartAudio.Stop();
    OnStopAudio.Stop();
    ExtraWhileOnAudio.Stop();
    // Going from five pieces to six keeps the fifth clip, which is then played again.
    if (activeAmount <= 5) ExtraWhileOnAudio.Parameters.Clip = LayerFor(activeAmount);
    ExtraWhileOnAudio.Play();
  }
}
