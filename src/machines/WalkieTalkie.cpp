/*
 * Taps the other items of the same kind shortly after one is tapped. The static list connects
 * them: OnActivate enters an instance, OnDeactivate takes it out, and Tick walks it.
 */
#include "machines/WalkieTalkie.h"

#include "objects/Item.h"

DESCRIBE(WalkieTalkie, Behaviour);

void WalkieTalkie::OnActivate() {
  thisItem = GetComponent<Item>();
  if (!thisItem) return;
  if (!AllWalkieTalkies.Contains(this)) AllWalkieTalkies.Add(this);
  thisItem->StatelessTappable.OnTapped.Add(this, &WalkieTalkie::OnTappedWalkieTalkie);
}

void WalkieTalkie::OnDeactivate() {
  isTapped = false;
  tapTimer = 0;
  if (!thisItem) return;
  thisItem->StatelessTappable.OnTapped.Remove(this, &WalkieTalkie::OnTappedWalkieTalkie);
  AllWalkieTalkies.Remove(this);
}

void WalkieTalkie::OnTappedWalkieTalkie() {
  isTapped = true;
  tapTimer = 0;
}

void WalkieTalkie::Tick() {
  if (!isTapped) return;
  tapTimer += Time::Delta();
  if (tapTimer >= ANSWER_UNTIL) {
    isTapped = false;
    tapTimer = 0;
    return;
  }
  if (tapTimer < ANSWER_FROM) return;
  // Walks a copy, so a tap that changes the list cannot upset the loop.
  for (Ref<WalkieTalkie> other : List<Ref<WalkieTalkie>>(AllWalkieTalkies)) {
    if (!other || other == this || !other->thisItem) continue;
    StatelessTappableObject& answer = other->thisItem->StatelessTappable;
    if (answer.IsInTapMode()) continue;
    answer.OnTap();
    // Keeps an answer from setting off a round of answers itself.
    other->isTapped = false;
  }
}
