// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HairDyer.h"

auto HairDyer::Dye(Ref<HairSpot> /*hair*/) -> void { NotBuiltYet("HairDyer::Dye"); }

// What every item does with its dye part, dye or not.

void HairDyer::OnCreate(Ref<ComponentContainer> container) {
  if (Enabled) KeloComponent::OnCreate(container);
}

void HairDyer::OnFirstFrame() {
  if (Enabled && !HairDetectionArea) Log::Error("{}'s HairDyer is missing its HairDetectionArea!", MyTransform->Name);
}

void HairDyer::OnHold() {
  if (!Enabled) return;
  NotBuiltYet("HairDyer::OnHold");
}

void HairDyer::Tick(float deltaTime) {
  if (!Enabled || curActiveDye_ != this) return;
  activeTime_ += deltaTime;
  if (activeTime_ < LOCKTIME) return;
  activeTime_ = 0;
  curActiveDye_ = nullptr;
}

void HairDyer::OnDestroyed() {
  if (curActiveDye_ == this) curActiveDye_ = nullptr;
}
