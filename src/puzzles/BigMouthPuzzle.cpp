/*
 * Runs a tooth-brushing check each tick: every tooth is tested against the shared list of brush
 * areas, and a touched one gets a sparkle as its child. That child is the only record that the
 * tooth is brushed, and the tongue is turned on when the count of such teeth reaches the length of
 * the list. Whether any tooth was touched then drives the brush phase, and the phase drives the
 * sounds, so the three steps must keep this order.
 */
#include "puzzles/BigMouthPuzzle.h"

#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(BigMouthPuzzle::BrushPhaseEnum, None, Start, Brushing, End);
DESCRIBE(BigMouthPuzzle, ComponentContainer, particle, teeth, tounge, brushSoundStart, brushSoundMoving, brushSoundEnd,
         sparkles, mouthIsOpen, brushPhase);

void BigMouthPuzzle::OnCreate() {
  AddParts(brushSoundStart, brushSoundMoving, brushSoundEnd);
  ComponentContainer::OnCreate();
}

// A brush that registered before the mouth woke keeps brushing; only the destroyed ones go.
void BigMouthPuzzle::OnActivate() {
  ComponentContainer::OnActivate();
  brushes.RemoveIf([](const Ref<CollisionArea>& brush) { return !brush; });
}

void BigMouthPuzzle::Tick() {
  if (mouthIsOpen) return;
  bool touching = false;
  int brushed = 0;
  for (const Ref<CollisionArea>& tooth : teeth) {
    if (!tooth) continue;
    if (BrushTooth(tooth)) touching = true;
    // Read after BrushTooth, so a tooth that got its sparkle in this very tick already counts.
    if (!tounge || tounge->Tappable.IsOn() || tooth->transform()->ChildCount() == 0) continue;
    // With 6 teeth, the first five brushed ones go on to the next tooth; the sixth makes 6 < 6
    // false and brings out the tongue. From then on IsOn skips the count.
    if (++brushed < teeth.Count()) continue;
    tounge->Tappable.TurnOn();
    if (sparkles) sparkles->Play();
  }
  UpdateBrushPhase(touching);
  PlaySound();
}

bool BigMouthPuzzle::BrushTooth(Ref<CollisionArea> tooth) {
  bool touching = false;
  // Runs backwards so that RemoveAt shifts only entries already visited.
  for (int i = brushes.Count() - 1; i >= 0; --i) {
    const Ref<CollisionArea> brush = brushes[i];
    if (!brush) {
      brushes.RemoveAt(i);
      continue;
    }
    const Ref<Item> toothbrush = brush->GetComponentInParent<Item>();
    if (!toothbrush || !toothbrush->Drag.IsDragging() || !tooth->Touches(brush)) continue;
    touching = true;
    if (tooth->transform()->ChildCount() == 0) AddSparkle(tooth);
  }
  return touching;
}

void BigMouthPuzzle::AddSparkle(Ref<CollisionArea> tooth) {
  // Without a template no child is added, so the tooth stays unbrushed for the count.
  if (!particle) return;
  const Ref<Node> toothNode = tooth->transform();
  const Ref<Node> sparkle = Instantiate(particle, toothNode->Position());
  sparkle->SetParent(toothNode);
  if (const Ref<ComponentContainer> sorted = sparkle->GetComponent<ComponentContainer>()) {
    sorted->DepthSorting.AttachToParentDepthSorter(toothNode, false, -1);
  }
}

// Touches of yes, yes, no, no over four ticks give Start, Brushing, End, None. A touch of a single
// tick still passes through Start and End, and a new touch right after End goes back to Start.
void BigMouthPuzzle::UpdateBrushPhase(bool touching) {
  switch (brushPhase) {
    case BrushPhaseEnum::None: brushPhase = touching ? BrushPhaseEnum::Start : BrushPhaseEnum::None; break;
    case BrushPhaseEnum::Start:
    case BrushPhaseEnum::Brushing: brushPhase = touching ? BrushPhaseEnum::Brushing : BrushPhaseEnum::End; break;
    case BrushPhaseEnum::End: brushPhase = touching ? BrushPhaseEnum::Start : BrushPhaseEnum::None; break;
  }
}

void BigMouthPuzzle::PlaySound() {
  switch (brushPhase) {
    case BrushPhaseEnum::None:
      brushSoundStart.Stop();
      brushSoundMoving.Stop();
      brushSoundEnd.Stop();
      break;
    case BrushPhaseEnum::Start: {
      if (brushSoundStart.IsPlaying()) break;
      brushSoundStart.Play();
      // The stroke's loop follows the start, however long the clip that was chosen.
      const Ref<AudioParams> start = brushSoundStart.GetAudioParams();
      const Ref<SoundClip> clip = start ? start->Clip() : Ref<SoundClip>();
      brushSoundMoving.Play(clip ? clip->Length() : 0.f);
      break;
    }
    case BrushPhaseEnum::Brushing:
      // The loop is started here only when neither the start sound nor the loop is playing, so a
      // long stroke keeps its sound without restarting it each tick.
      if (!brushSoundStart.IsPlaying() && !brushSoundMoving.IsPlaying) brushSoundMoving.Play(0);
      break;
    case BrushPhaseEnum::End:
      if (brushSoundEnd.IsPlaying()) break;
      brushSoundStart.Stop();
      brushSoundMoving.Stop();
      brushSoundEnd.Play();
      break;
  }
}
