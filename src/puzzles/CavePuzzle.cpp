/*
 * Links a stone button, three mushrooms and a cave door through tap events subscribed at
 * activation and removed at deactivation. The button switches the mushrooms' movers and, with
 * them, whether they can be tapped. Each mushroom tap sets a flag and spawns particles; the first
 * starts a countdown that Tick runs down, clearing the flags at its end. With all flags set in
 * time the door's mover is switched, and a pick on the puzzle's own touch parser switches it back.
 */
#include "puzzles/CavePuzzle.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/VimoExtensions.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(CavePuzzle, ComponentContainer, stoneButton, mushroomButton1, mushroomButton2, mushroomButton3,
         mushroomActiveParticle, mushroomPopParticle, caveDoorParticles, caveDoor);

void CavePuzzle::OnActivate() {
  ComponentContainer::OnActivate();
  touchParser = GetComponent<TouchInputParser>();
  if (touchParser) touchParser->OnPick.Add(this, &CavePuzzle::CloseCaveDoor);
  if (stoneButton) {
    stoneButton->Tappable.OnTurnedOn.Add(this, &CavePuzzle::ToggleMushroomsUp);
    stoneButton->Tappable.OnTurnedOff.Add(this, &CavePuzzle::ToggleMushroomsUp);
  }
  if (mushroomButton1) mushroomButton1->StatelessTappable.OnTapped.Add(this, &CavePuzzle::TappedMushroom1);
  if (mushroomButton2) mushroomButton2->StatelessTappable.OnTapped.Add(this, &CavePuzzle::TappedMushroom2);
  if (mushroomButton3) mushroomButton3->StatelessTappable.OnTapped.Add(this, &CavePuzzle::TappedMushroom3);
  StartRoutine(DelayedDisableMushrooms());
}

void CavePuzzle::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  if (touchParser) touchParser->OnPick.Remove(this, &CavePuzzle::CloseCaveDoor);
  if (stoneButton) {
    stoneButton->Tappable.OnTurnedOn.Remove(this, &CavePuzzle::ToggleMushroomsUp);
    stoneButton->Tappable.OnTurnedOff.Remove(this, &CavePuzzle::ToggleMushroomsUp);
  }
  if (mushroomButton1) mushroomButton1->StatelessTappable.OnTapped.Remove(this, &CavePuzzle::TappedMushroom1);
  if (mushroomButton2) mushroomButton2->StatelessTappable.OnTapped.Remove(this, &CavePuzzle::TappedMushroom2);
  if (mushroomButton3) mushroomButton3->StatelessTappable.OnTapped.Remove(this, &CavePuzzle::TappedMushroom3);
}

// The mushrooms come up and down only at the stone button, never at their own taps, and remember from their saved
// movers whether they are up.
Routine CavePuzzle::DelayedDisableMushrooms() {
  co_await NextFrame();
  // The first mushroom speaks for all three, since the stone button switches them together.
  mushroomsActivated = mushroomButton1 && mushroomButton1->Mover.HasMoved;
  EnableMushroomTaps();
  for (Ref<EffectObject> mushroom : Mushrooms()) {
    if (mushroom) mushroom->StatelessTappable.OnTapped.Remove(&mushroom->Mover, &ObjectMover::SwitchState);
  }
}

void CavePuzzle::EnableMushroomTaps() {
  for (Ref<EffectObject> mushroom : Mushrooms()) {
    if (mushroom) mushroom->StatelessTappable.Enabled = mushroomsActivated;
  }
}

void CavePuzzle::ToggleMushroomsUp(bool silently, bool /*remotely*/) {
  // A silent change moves nothing and leaves mushroomsActivated as it was.
  if (silently) return;
  for (Ref<EffectObject> mushroom : Mushrooms()) {
    if (!mushroom) continue;
    // The flag still holds the state before the switch, so the pop is shown only on the way up. It
    // is flipped after the loop for that reason; flipping it earlier would show the pop on the way
    // down.
    if (!mushroomsActivated) SpawnParticles(mushroomPopParticle, mushroom->transform());
    mushroom->Mover.SwitchState();
  }
  mushroomsActivated = !mushroomsActivated;
  EnableMushroomTaps();
}

void CavePuzzle::TappedMushroom1() {
  TappedMushroom(0);
  if (mushroomButton1) SpawnParticles(mushroomActiveParticle, mushroomButton1->transform());
}

void CavePuzzle::TappedMushroom2() {
  TappedMushroom(1);
  if (mushroomButton2) SpawnParticles(mushroomActiveParticle, mushroomButton2->transform());
}

void CavePuzzle::TappedMushroom3() {
  TappedMushroom(2);
  if (mushroomButton3) SpawnParticles(mushroomActiveParticle, mushroomButton3->transform());
}

// The first tap only opens the window; the one that completes the three within it opens the door.
void CavePuzzle::TappedMushroom(int index) {
  // The flags are per mushroom, so tapping one twice counts once. Taps on the three at 0, 2 and 4
  // seconds open the door with the third. Later taps do not extend the window.
  mushroomButtonsToggled[index] = true;
  if (countDownTimer <= 0) {
    countDownTimer = MUSHROOM_COUNTDOWN_TIME;
    return;
  }
  if (std::ranges::all_of(mushroomButtonsToggled, [](bool toggled) { return toggled; })) OpenCaveDoor();
}

void CavePuzzle::Tick() {
  if (countDownTimer <= 0) return;
  countDownTimer -= Time::Delta();
  // Reached once per window, as the next tick returns at the first test. After taps on two
  // mushrooms at 0 and 1 seconds, one on the third at 6 finds the flags cleared and starts a new
  // window.
  if (countDownTimer <= 0) mushroomButtonsToggled.fill(false);
}

void CavePuzzle::OpenCaveDoor() {
  // SwitchState works in both directions, so a door that is open or on its way must be left alone;
  // another mushroom tap within the same window would otherwise shut it again.
  if (!caveDoor || caveDoor->Mover.HasMoved || caveDoor->Mover.IsMoving) return;
  for (Ref<EffectObject> mushroom : Mushrooms()) {
    if (PlayRandomClip* sound = mushroom ? mushroom->StatelessTappable.TapSounds.Find() : nullptr) sound->Stop();
  }
  if (caveDoorParticles) caveDoorParticles->Play();
  caveDoor->Mover.SwitchState();
}

void CavePuzzle::CloseCaveDoor(const VTouch& /*touch*/, bool /*inside*/) {
  // The reverse of the test in OpenCaveDoor: a pick while the door is shut or moving does nothing,
  // so this can only close it.
  if (!caveDoor || !caveDoor->Mover.HasMoved || caveDoor->Mover.IsMoving) return;
  if (caveDoorParticles) caveDoorParticles->Play();
  caveDoor->Mover.SwitchState();
}

void CavePuzzle::SpawnParticles(Ref<Node> particleTemplate, Ref<Node> target) {
  if (!particleTemplate || !target) return;
  // The lift is one unit on the second axis: a target at (4, 2, 0) gets its particles at (4, 3,
  // 0).
  const Ref<Node> copy = VimoExtensions::SpawnUniqueAt(particleTemplate, target->Position() + kParticleLift);
  const Ref<ParticleSystem> particles = copy ? copy->GetComponentInChildren<ParticleSystem>() : nullptr;
  if (!particles) return;
  particles->transform()->SetParent(target);
  if (const Ref<ComponentContainer> sorted = target->GetComponent<ComponentContainer>()) {
    // Called after SetParent, so that the thickness is worked out with the particles already under
    // the target.
    sorted->DepthSorting.CalculateBaseThickness();
  }
  particles->Play();
}
