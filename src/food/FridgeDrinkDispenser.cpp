/*
 * Turns four buttons into one tap that pours four drinks. Each button maps to an index, which
 * picks both the frame of the button mesh and the colour of the liquid before the tap is turned
 * on. The tap's own on and off events then show or hide the button mesh and close the spout, so
 * the visuals follow the liquid and not the press.
 */
#include "food/FridgeDrinkDispenser.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "food/LiquidSource.h"
#include "graphics/animation/MeshAnimator.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(FridgeDrinkDispenser, Behaviour, waterButton, cyclopoButton, strawberryButton, lemonButton, liquidSource,
         buttonMesh, liquidParticles);

namespace {

// Indexed by drink, in the order of the buttons and of the mesh's frames; a new order here must be
// matched in both.
constexpr std::array<Color, 4> kDrinks{Color(0.38f, 0.83f, 1, 0.8f), Color(0.39f, 0.13f, 0, 0.8f),
                                       Color(0.83f, 0.2f, 0.22f, 0.8f), Color(0.91f, 0.83f, 0.22f, 0.8f)};
// Size of the area in which a container is filled while the tap runs; turning off sets it to zero.
constexpr Vec2 kOpenSpout{1, 1.6f};

}  // namespace

void FridgeDrinkDispenser::OnFirstFrame() {
  Subscribe(true);
  if (!buttonMesh) return;
  buttonRenderer_ = buttonMesh->GetComponent<MeshRenderer>();
  // Hidden until the tap reports that it is on.
  if (buttonRenderer_) buttonRenderer_->SetEnabled(false);
  // Takes the colour from the frame already showing, so mesh and liquid agree before any press.
  SetLiquidColor(buttonMesh->StepTappable.CurrentFrame);
}

void FridgeDrinkDispenser::OnDeactivate() { Subscribe(false); }

void FridgeDrinkDispenser::Subscribe(bool subscribe) {
  // Stores the new state and compares it with the old one. A second Subscribe(true) finds true
  // already there and returns, so no handler is added twice.
  if (std::exchange(subscribed_, subscribe) == subscribe) return;
  // One table serves both adding and removing, so the two cannot drift apart.
  const std::pair<Ref<TouchInputParser>, void (FridgeDrinkDispenser::*)(const VTouch&, bool)> buttons[] = {
      {waterButton, &FridgeDrinkDispenser::PressButton1},
      {cyclopoButton, &FridgeDrinkDispenser::PressButton2},
      {strawberryButton, &FridgeDrinkDispenser::PressButton3},
      {lemonButton, &FridgeDrinkDispenser::PressButton4}};
  for (const auto& [button, press] : buttons) {
    if (!button) continue;
    subscribe ? button->OnRelease.Add(this, press) : button->OnRelease.Remove(this, press);
  }
  if (!liquidSource) return;
  if (subscribe) {
    liquidSource->OnTurnedOn.Add(this, &FridgeDrinkDispenser::OnLiquidTurnedOn);
    liquidSource->OnTurnedOff.Add(this, &FridgeDrinkDispenser::OnLiquidTurnedOff);
  } else {
    liquidSource->OnTurnedOn.Remove(this, &FridgeDrinkDispenser::OnLiquidTurnedOn);
    liquidSource->OnTurnedOff.Remove(this, &FridgeDrinkDispenser::OnLiquidTurnedOff);
  }
}

void FridgeDrinkDispenser::PressButton1(const VTouch& /*touch*/, bool inside) {
  // A finger that slid off the button before release pours nothing.
  if (inside) ActivateDispenser(0);
}
void FridgeDrinkDispenser::PressButton2(const VTouch& /*touch*/, bool inside) {
  if (inside) ActivateDispenser(1);
}
void FridgeDrinkDispenser::PressButton3(const VTouch& /*touch*/, bool inside) {
  if (inside) ActivateDispenser(2);
}
void FridgeDrinkDispenser::PressButton4(const VTouch& /*touch*/, bool inside) {
  if (inside) ActivateDispenser(3);
}

void FridgeDrinkDispenser::ActivateDispenser(int index) {
  // For example, the strawberry button passes 2: the mesh jumps to frame 2 and the liquid takes
  // the third colour.
  if (buttonMesh && buttonMesh->StepTappable.Animator) buttonMesh->StepTappable.Animator->Jump(index);
  SetLiquidColor(index);
  if (!liquidSource) return;
  // Has to be reopened on every press, because the last turn-off shrank it to nothing.
  if (liquidSource->ContainerArea) liquidSource->ContainerArea->SetSize(kOpenSpout.x, kOpenSpout.y);
  liquidSource->TurnOn(/*temporarily=*/true, /*silently=*/false, /*remotely=*/true);
}

void FridgeDrinkDispenser::SetLiquidColor(int index) {
  // The index can come from an animation frame, so one without a drink leaves the colour as it
  // was.
  if (index < 0 || index >= static_cast<int>(kDrinks.size())) return;
  const Color drink = kDrinks[static_cast<size_t>(index)];
  // Set on the liquid as well as on the particles, so that the stream looks like the drink it
  // carries.
  if (liquidSource) liquidSource->LiquidComponent.LiquidColor = drink;
  if (liquidParticles) liquidParticles->StartColor = drink;
}

void FridgeDrinkDispenser::OnLiquidTurnedOn(bool /*silently*/, bool /*remotely*/) {
  if (buttonRenderer_) buttonRenderer_->SetEnabled(true);
}

void FridgeDrinkDispenser::OnLiquidTurnedOff(bool /*silently*/, bool /*remotely*/) {
  if (buttonRenderer_) buttonRenderer_->SetEnabled(false);
  // No cup fills until the next press.
  if (liquidSource && liquidSource->ContainerArea) liquidSource->ContainerArea->SetSize(0, 0);
}
