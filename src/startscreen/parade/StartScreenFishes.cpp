/*
 * Keeps fishes crossing the water by moving them between two lists: waitingList holds those at the
 * start, visibleFishes those that swim. Set-up loads the named fishes into the waiting list and
 * then spreads some of them between start and end, so that the parade opens already under way.
 * After that, Tick moves the visible ones itself and, each time its timer runs out, takes back the
 * arrivals and releases one more. Attaching to the water and the final depth sorting happen in
 * routines over the next frames.
 */
#include "startscreen/parade/StartScreenFishes.h"

#include "frame/CSTransform.h"
#include "persistence/VimoSerialization.h"
#include "placement/VudizSurface.h"
#include "puzzles/Pet.h"
#include "startscreen/PlayButton.h"
#include "startscreen/parade/ParadeDraw.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(StartScreenFishes, Behaviour, LeftFacingFish, RightFacingFish, StartPosition, EndPosition);

namespace {

constexpr float kSwimSpeedMin = 2.5f, kSwimSpeedMax = 4;  ///< Units a second.
constexpr float kLineupSpacing = 5.7f;
constexpr float kFishJitter = 0.5f;
constexpr float kIntervalMin = 1.5f, kIntervalMax = 3;

}  // namespace

void StartScreenFishes::OnFirstFrame() {
  const auto aside = ParadeDraw::Aside();
  fishes.Reserve(LeftFacingFish.Count() + RightFacingFish.Count());
  for (const std::string& name : LeftFacingFish) AddFish(name, true);
  for (const std::string& name : RightFacingFish) AddFish(name, false);
  PopulateLineup();
  for (Ref<Pet> fish : fishes) fish->DepthSorting.CalculateBaseThickness();
  startScreenCharacters = Scenes::Find<StartScreenCharacters>();
  StartRoutine(SortHack());
}

// A template that fails to load, or has no Pet on it, is skipped, so `fishes` can be shorter than
// the two name lists together.
void StartScreenFishes::AddFish(const std::string& name, bool mirrored) {
  const Ref<Node> original = VimoSerialization::LoadFromBundle(kTemplateFolder + name + ".prefab");
  const Ref<Pet> fish = original ? Instantiate(original, node())->GetComponent<Pet>() : nullptr;
  if (!fish) return;
  fish->ScaleComponent.Mirrored = mirrored;  // Kept at its first frame too.
  if (mirrored) fish->ScaleComponent.Mirror(true);
  fishes.Add(fish);
  SetUpFish(fish);
}

void StartScreenFishes::SetUpFish(Ref<Pet> fish) {
  fish->transform()->SetLocalPosition(StartPosition ? StartPosition->Position() : Vec3{});
  waitingList.Add(fish);
  fish->DepthSorting.OverrideAddToBaseDepthHandlers();
  fish->FloatsOnWater = true;
  // Drawn once for each fish and kept for all its laps; Tick reads it for the movement.
  fish->SwimSpeed = Random::Float(kSwimSpeedMin, kSwimSpeedMax);
  fish->SetupForStartScreen();
  StartRoutine(SetUpWaterDelayed(fish));
}

Routine StartScreenFishes::SetUpWaterDelayed(Ref<Pet> fish) {
  // The fish may be gone after either wait, so it is tested again each time.
  co_await NextFrame();
  const auto aside = ParadeDraw::Aside();
  const Ref<StartScreenCharacters> parade = Scenes::Find<StartScreenCharacters>();
  if (fish && parade && parade->WaterCollider) {
    const bool mirrored = fish->ScaleComponent.Mirrored;  // Leaving its parent for the water unmirrors it.
    fish->AttachToWater(&parade->WaterCollider->SurfaceCollider, true);
    fish->ScaleComponent.Mirror(mirrored);
  }
  co_await NextFrame();
  if (fish) fish->UpdateWaterShader(false);
}

Routine StartScreenFishes::SortHack() {
  co_await NextFrame();
  if (!fishes.Empty() && fishes.First()) fishes.First()->DepthSorting.Sort();
  for (Ref<Pet> fish : fishes) {
    if (fish) fish->DepthSorting.ForceToFront = true;
  }
}

void StartScreenFishes::PopulateLineup() {
  if (!StartPosition || !EndPosition) return;
  const Vec3 start = StartPosition->Position();
  // With the start at x -12 and the end at 12, the places are -6.3, -0.6, 5.1 and 10.8; the next,
  // 16.5, is past the end. The jitter leaves neighbours between 4.7 and 6.7 apart.
  for (float x = start.x + kLineupSpacing; x < EndPosition->Position().x; x += kLineupSpacing) {
    const Ref<Pet> fish = ParadeDraw::Take(waitingList);
    if (!fish) break;
    visibleFishes.Add(fish);
    fish->transform()->SetLocalPosition(
        {x + Random::Float(-kFishJitter, kFishJitter), start.y, fish->transform()->LocalPosition().z});
  }
}

void StartScreenFishes::Tick() {
  const auto aside = ParadeDraw::Aside();
  timer += Time::Delta();
  for (Ref<Pet> fish : visibleFishes) {
    CSTransform::SetLocalX(fish->transform(), fish->transform()->LocalPosition().x + Time::Delta() * fish->SwimSpeed);
  }
  const Ref<PlayButton> playButton = PlayButton::GetInstance();
  // Once play is pressed no fish is released or taken back, but those already out swim on.
  if ((playButton && playButton->HasBeenPressed()) || timer < timeUntilNextFish) return;
  // Those past the end come back first, so that a parade with every fish out still goes on.
  ReturnArrivals();
  // The timer is left as it is here, so the next tick tries again at once instead of waiting
  // another interval.
  if (waitingList.Empty()) return;
  timer = 0;
  timeUntilNextFish = Random::Float(kIntervalMin, kIntervalMax);
  const Ref<Pet> next = ParadeDraw::Take(waitingList);
  visibleFishes.Add(next);
}

void StartScreenFishes::ReturnArrivals() {
  const float end = EndPosition ? EndPosition->Position().x : 0;
  // Runs backwards because RemoveAt shifts the later entries down: after index 2 is removed, the
  // old 3 sits at 2 and has already been looked at.
  for (int i = visibleFishes.Count() - 1; i >= 0; --i) {
    const Ref<Pet> fish = visibleFishes[i];
    if (fish->transform()->Position().x <= end || waitingList.Contains(fish)) continue;
    const Vec3 start = StartPosition ? StartPosition->Position() : Vec3{};
    fish->transform()->SetLocalPosition({start.x, start.y, fish->transform()->LocalPosition().z});
    waitingList.Add(fish);
    visibleFishes.RemoveAt(i);
  }
}
