/*
 * Recolours a pet's skin and hair from what its mouth eats or drinks, keeping two pairs of
 * colours: the targets, which are saved, and the current ones, which are shown. Food and drink
 * start a routine that sets the targets and then moves the current pair towards them frame by
 * frame. Rainbow food stops that routine and lets Tick turn the current hues instead, leaving the
 * targets as they were. Both ways show their result through SetChameleonColors.
 */
#include "puzzles/ChameleonPet.h"

#include <algorithm>

#include "food/Liquid.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Mouth.h"
#include "objects/TrashableComponent.h"
#include "persistence/Persist.h"

DESCRIBE(ChameleonPet, Pet, targetPrimaryColor, targetSecondaryColor, isRainbow);
PERSIST(ChameleonPet::SerializableChameleonPet, Pet::SerializablePet, SerializableChameleonPet, primaryColor,
        secondaryColor, isRainbow);

namespace {

constexpr float kDrinkHueTurn = 0.2f, kDrinkBoost = 0.2f;
constexpr float kRainbowLevel = 0.9f, kRainbowApproach = 0.1f;

// Keeps a hue on the wheel: 1.1 becomes 0.1, and -0.25 becomes 0.75.
float Wrap01(float value) { return value - std::floor(value); }

bool SaysRainbow(std::string name) {
  // The name is taken by value because it is lowercased in place. The unsigned char matters, since
  // std::tolower is undefined for negative values other than EOF.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("rainbow") != std::string::npos;
}

Color Opaque(Color color) { return {color.r, color.g, color.b, 1}; }

}  // namespace

void ChameleonPet::OnActivate() {
  Pet::OnActivate();
  if (!MyMouth) return;
  MyMouth->OnEat.Add(this, &ChameleonPet::HandleMouthEat);
  MyMouth->OnDrink.Add(this, &ChameleonPet::HandleMouthDrink);
}

void ChameleonPet::OnDeactivate() {
  Pet::OnDeactivate();
  if (!MyMouth) return;
  MyMouth->OnEat.Remove(this, &ChameleonPet::HandleMouthEat);
  MyMouth->OnDrink.Remove(this, &ChameleonPet::HandleMouthDrink);
}

void ChameleonPet::OnFirstFrame() {
  Pet::OnFirstFrame();
  SetChameleonColors(targetPrimaryColor, targetSecondaryColor);
}

void ChameleonPet::SetChameleonColors(Color primary, Color secondary) {
  currentPrimaryColor = primary;
  currentSecondaryColor = secondary;
  TrySetupBodySVGS();
  for (Ref<SvgMeshInterface> mesh : BodySVGs) {
    if (!mesh) continue;
    mesh->SetAlternateColor(primary, SvgMeshInterface::UserType::Skin, true, SvgMeshInterface::GetColorKey());
    mesh->SetAlternateColor(secondary, SvgMeshInterface::UserType::Hair, true, SvgMeshInterface::GetColorKey());
  }
}

void ChameleonPet::HandleMouthEat(Ref<ComponentContainer> eaten) {
  if (!eaten) return;
  if (SaysRainbow(eaten->NodeName())) {
    // A shift left running would go on writing its own colours against those of Tick.
    shiftColorRoutine.Stop();
    isRainbow = true;
    return;
  }
  auto item = eaten.As<Item>();
  // Anything that is not an item with its trashable part enabled leaves the colours alone, unless
  // its name said rainbow above.
  const TrashableComponent* food = item && item->Trashable.Enabled ? &item->Trashable : nullptr;
  if (food) StartShift(food->FoodPrimary, food->FoodSecondary);
}

void ChameleonPet::HandleMouthDrink(const Liquid& liquid) {
  ColorHSV turned(liquid.LiquidColor);
  // The secondary colour is derived from the drink: hue 0.9 turns to 1.1 and wraps to 0.1,
  // saturation 0.5 rises to 0.7, and a value of 0.9 stops at 1.
  turned.Hue = Wrap01(turned.Hue + kDrinkHueTurn);
  turned.Sat = Clamp01(turned.Sat + kDrinkBoost);
  turned.Val = Clamp01(turned.Val + kDrinkBoost);
  StartShift(liquid.LiquidColor, turned.ToColor());
}

void ChameleonPet::StartShift(Color primary, Color secondary) {
  // The routine replaced may be half way; the new one starts from the colours shown at that
  // moment, so nothing jumps.
  shiftColorRoutine.Stop();
  shiftColorRoutine = StartRoutine(ShiftColor(primary, secondary));
}

/// The secondary colour first melts into the new primary, and then grows out of it into the new secondary.
Routine ChameleonPet::ShiftColor(Color primary, Color secondary) {
  // Set before the first wait, so a save during the delay already holds the new colours. Clearing
  // isRainbow here also keeps Tick from changing the current colours, which are captured below
  // before the delay.
  targetPrimaryColor = primary;
  targetSecondaryColor = secondary;
  isRainbow = false;
  const ColorHSV fromPrimary(currentPrimaryColor), toPrimary(primary), toSecondary(secondary);
  const Color fromSecondary = currentSecondaryColor;
  const float d1 = ColorHSV::HeuristicDistance(fromPrimary, toPrimary);
  // Grows with the square of the distance: 0.5 gives 0.25 * 15 + 0.25 = 4 seconds. Equal colours
  // still give 0.25, so the division by duration is never by zero.
  float duration = d1 * d1 * 15 + 0.25f;
  co_await Seconds(kShiftDelay);

  for (float elapsed = 0; elapsed / duration < 1; elapsed += Time::Delta()) {
    const float t = elapsed / duration;
    const Color shown = ColorHSV::Lerp(fromPrimary, toPrimary, BezierBlend(t)).ToColor();
    // Half way through, the primary has covered 0.5 of its way and the secondary 0.75 of its own
    // towards the primary shown. At the end both meet, which is where the second loop starts.
    SetChameleonColors(shown, Opaque(Lerp(fromSecondary, shown, QuadEaseOut(t))));
    co_await NextFrame();
  }
  const float d2 = ColorHSV::HeuristicDistance(toPrimary, toSecondary);
  duration = d2 * d2 * 20 + 0.25f;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    SetChameleonColors(toPrimary.ToColor(), ColorHSV::Lerp(toPrimary, toSecondary, BezierBlend(elapsed / duration)));
    co_await NextFrame();
  }
  // The loop leaves before its blend reaches 1, so the exact colours are set here.
  SetChameleonColors(toPrimary.ToColor(), toSecondary.ToColor());
}

ColorHSV ChameleonPet::UpdateRainbowColor(ColorHSV color) {
  const float dt = Time::Delta();
  // At 0.15 a second, a full turn of the hue takes about 6.7 seconds. Saturation and value
  // approach 0.9 from either side, so a saturation of 0.4 needs 5 seconds.
  color.Hue = Wrap01(color.Hue + kRainbowSpin * dt);
  color.Sat = MoveTowards(color.Sat, kRainbowLevel, kRainbowApproach * dt);
  color.Val = MoveTowards(color.Val, kRainbowLevel, kRainbowApproach * dt);
  return color;
}

void ChameleonPet::Tick() {
  if (!isRainbow) return;
  SetChameleonColors(UpdateRainbowColor(ColorHSV(currentPrimaryColor)).ToColor(),
                     UpdateRainbowColor(ColorHSV(currentSecondaryColor)).ToColor());
}

Shared<ComponentContainer::SerializableInternalCC> ChameleonPet::ConstructSerializableObject() {
  return MakeShared<SerializableChameleonPet>();
}

Shared<ComponentContainer::SerializableInternalCC> ChameleonPet::SerializableChameleonPet::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableChameleonPet>(target);
  copy->primaryColor = primaryColor;
  copy->secondaryColor = secondaryColor;
  copy->isRainbow = isRainbow;
  // The base fills in its part of the same copy.
  return SerializablePet::Clone(copy);
}

/// A shift under way is saved as the colours it leads to.
void ChameleonPet::SerializableChameleonPet::Save() {
  auto& pet = Live<ChameleonPet>();
  primaryColor = pet.targetPrimaryColor;
  secondaryColor = pet.targetSecondaryColor;
  isRainbow = pet.isRainbow;
  SerializablePet::Save();
}

void ChameleonPet::SerializableChameleonPet::Load() {
  auto& pet = Live<ChameleonPet>();
  // Only the targets are restored here; OnFirstFrame copies them to the shown colours, from which
  // a saved rainbow then sets out.
  pet.targetPrimaryColor = primaryColor;
  pet.targetSecondaryColor = secondaryColor;
  pet.isRainbow = isRainbow;
  SerializablePet::Load();
}
