/*
 * Browns food step by step: cooking time adds up in Tick, the time gives a state, and the state
 * gives the tint of the owner's meshes. StartCooking begins it, called for an item that is
 * attached to a heated cooking container or from a CookingArea; picking the item up ends it. Only
 * the state is saved, so the first frame has to bring the tint back.
 */
#include "food/Cookable.h"

#include "food/CookingArea.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"

DESCRIBE_ENUM(Cookable::CookStates, RAW, BLOODY, RARE, MEDIUM, WELLCOOKED);
DESCRIBE(Cookable, KeloComponent, Enabled, ColorStages, CurCookState, CookedDelay);
PERSIST(Cookable::SerializableCookable, void, SerializableCookable, CurCookState);

void Cookable::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  owner_ = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void Cookable::OnFirstFrame() {
  if (!Enabled) return;
  // A damaged save may hold any number.
  const int state = Clamp(static_cast<int>(CurCookState), static_cast<int>(CookStates::RAW),
                          static_cast<int>(CookStates::WELLCOOKED));
  CurCookState = static_cast<CookStates>(state);
  // The state already equals CurCookState here, so without forcing it SetCookState would return
  // before tinting.
  if (CurCookState != CookStates::RAW) SetCookState(CurCookState, /*forceChange=*/true);
  OnActivate();
}

void Cookable::OnActivate() {
  if (!Enabled || !owner_) return;
  // The first frame activates it once more.
  OnDeactivate();
  owner_->OnAttachedTo.Add(this, &Cookable::OnAttachedTo);
  if (owner_->TouchParser) owner_->TouchParser->OnPick.Add(this, &Cookable::OnDecontained);
}

void Cookable::OnDeactivate() {
  if (!Enabled || !owner_) return;
  owner_->OnAttachedTo.Remove(this, &Cookable::OnAttachedTo);
  if (owner_->TouchParser) owner_->TouchParser->OnPick.Remove(this, &Cookable::OnDecontained);
}

void Cookable::OnAttachedTo(Ref<ComponentContainer> attachedTo) {
  const auto container = attachedTo.As<Container>();
  if (container && container->IsCookingContainer && container->CookingOn) StartCooking();
}

void Cookable::OnMove() {
  if (Enabled && owner_) CookingArea::OnItemMoved(owner_);
}

void Cookable::Tick(float deltaTime) {
  if (!IsCooking) {
    // This one tick after cooking stops lets IsIdle become true, and makes the next cooking work
    // out its time afresh.
    newCook_ = true;
    return;
  }
  if (std::exchange(newCook_, false)) {
    curColor_ = Color::Clear();
    time_ = CookedDelay * static_cast<float>(CurCookState);  // Cooking goes on from where it stopped.
  }
  // The highest state reached wins, hence the count downwards. With a delay of 2 and a time of 5,
  // the limits 8 and 6 are not met but 4 is, which gives RARE.
  for (int state = static_cast<int>(CookStates::WELLCOOKED); state >= static_cast<int>(CookStates::BLOODY); --state) {
    if (time_ < CookedDelay * static_cast<float>(state)) continue;
    SetCookState(static_cast<CookStates>(state));
    break;
  }
  time_ += deltaTime;
}

void Cookable::StartCooking() {
  IsCooking = true;
  if (owner_) owner_->Wake();
}

void Cookable::SetCookState(CookStates state, bool forceChange) {
  if (state == CurCookState && !forceChange) return;
  CurCookState = state;
  curColor_ = ColorStages[static_cast<size_t>(state)];
  ApplyColor();
}

void Cookable::ApplyColor() {
  // A clear tint stands for none chosen yet, and is shown as white.
  if (curColor_ == Color::Clear()) curColor_ = Color::White();
  if (!owner_) return;
  for (Ref<SvgMeshInterface> mesh : owner_->GetComponentsInChildren<SvgMeshInterface>()) mesh->SetColor(curColor_);
}
