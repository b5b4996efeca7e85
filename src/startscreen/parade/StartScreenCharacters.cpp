/*
 * Runs the start screen's parade with pooled characters that move between a waiting list and a
 * visible list. The first frame readies props and characters and fills the street; after that, at
 * intervals, arrivals are sent back, one walker may change its look and one waiting character sets
 * out. Arrivals are only queued, and LateTick moves them to the waiting list. Other start screen
 * members draw from the same lists through the public getters and put characters back through the
 * matching methods. When a scene load begins, the characters return to the pool.
 */
#include "startscreen/parade/StartScreenCharacters.h"

#include "characters/Character.h"
#include "characters/CharacterFeatureAsset.h"
#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterPool.h"
#include "characters/ClothesPool.h"
#include "characters/ClothingSpot.h"
#include "characters/FaceAnimator.h"
#include "characters/HairManager.h"
#include "characters/HairSpot.h"
#include "characters/Hand.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/LoadingManager.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "objects/ItemAnimator.h"
#include "objects/ToggleableItemSurface.h"
#include "persistence/VimoSerialization.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"
#include "startscreen/PlayButton.h"
#include "startscreen/parade/ParadeDraw.h"
#include "startscreen/parade/StartScreenHorses.h"
#include "startscreen/parade/StartScreenTractor.h"

DESCRIBE(StartScreenCharacters::StartScreenCharacterStrings, void, Character, Hat, Mask, AdditionalMasks, Clothes,
         RightHandItem, LeftHandItem);
DESCRIBE(StartScreenCharacters, Behaviour, Swimming, CharacterStrings, reservedCharacters, clothesStrings, PropStrings,
         InfectPeople, StartPosition, EndPosition, shadowParent, PoofVolume, PoofParticles, UpdateClothing,
         ShadowTemplate, WaterCollider, SimulateDragging, Offset, DistanceBetweenCharacters, TimeUntilNextCharacterMin,
         TimeUntilNextCharacterMax, PropsOnRandomCharacters);

namespace {

constexpr float kWalkerSpeedModifier = 0.5f;
constexpr float kWalkSpeedMin = 2.8f, kWalkSpeedMax = 3.2f;
constexpr float kLineupJitter = 0.5f;
constexpr Vec3 kParkedProp{999, 999, 0};
constexpr float kPoofMaxDistance = 100;
constexpr float kPoofAhead = 1;  ///< Units of depth.
constexpr float kExpressionSeconds = 1.5f;
constexpr int kInfectionOdds = 5;  ///< One walker in this many catches something.

/// The chance of handing out one more prop, by how many walkers carry one already.
float PropChance(int carried) {
  // GiveCharacterProp compares the result with a random roll. The final -1 lies below any roll, so
  // with four or more props out no further one is handed over.
  if (carried <= 0) return 1;
  if (carried == 1) return 0.8f;
  if (carried == 2) return 0.75f;
  if (carried == 3) return 0.5f;
  return -1;
}

// A missing marker counts as the origin, so callers need no null check of their own.
Vec3 At(Ref<Node> node) { return node ? node->Position() : Vec3{}; }

/// How far beyond the start, away from the end, the walkers who wait for their turn stand: out of sight on the
/// widest screens too, which show the street almost to its start. Each steps up to the start when its turn comes.
constexpr float kWaitingBeyondStart = 6;

// Works for either walking direction: with the start at x = -10 and the end at 10 the place is x =
// -16, and with the two swapped it is x = 16.
Vec3 WaitingPlace(Vec3 start, Vec3 end) {
  return start - Vec3{end.x >= start.x ? kWaitingBeyondStart : -kWaitingBeyondStart, 0, 0};
}

}  // namespace

void StartScreenCharacters::OnActivate() {
  // From here until OnDeactivate, ParadeDraw::Aside() switches draws to the parade's own stream;
  // while this is false it does nothing.
  ParadeDraw::showing = true;
  if (Ref<LoadingManager> loading = LoadingManager::Instance())
    loading->BeginSceneLoad.Add(this, &StartScreenCharacters::OnLeavingScene);
}

void StartScreenCharacters::OnDeactivate() {
  ParadeDraw::showing = false;
  if (Ref<LoadingManager> loading = LoadingManager::Instance())
    loading->BeginSceneLoad.Remove(this, &StartScreenCharacters::OnLeavingScene);
}

/// However the start screen is left, its characters must not go down with it: they are the pool's bodies.
void StartScreenCharacters::OnLeavingScene(Shared<LoadingManager::LoadArgs> /*args*/) { ReturnCharacters(); }

void StartScreenCharacters::OnFirstFrame() {
  const auto aside = ParadeDraw::Aside();
  if (!shadowParent) Log::Error("{} is missing it's shadowparent!", node()->Name);
  // Must be known before SetupCharacters, because both HasWalkingStreet and PopulateLineup decide
  // by it whether there are walkers and shadows at all.
  startScreenHorses = Scenes::Find<StartScreenHorses>();
  // Runs before the parade makes its own props and costumes, so it touches only items that the
  // scene already holds.
  FixUpSceneItems();
  // Props come before characters, since SetupCharacters ends by filling the street and handing
  // props to the first walkers.
  SetupProps();
  SetupCharacters();
  if (shadowParent) {
    if (Ref<ComponentContainer> container = shadowParent->GetComponent<ComponentContainer>())
      container->DepthSorting.Sort();
  }
  // A path that fails to load may leave an empty entry here; ChangeClothesOf filters those out
  // before it picks.
  for (const std::string& path : clothesStrings) clothes.Add(VimoSerialization::LoadFromBundle(path));
  // An infinite timer is past any interval, so the first Tick that may spawn does so at once;
  // SpawnTick then resets it to 0 and the normal rhythm begins.
  timer = kInfinity;
  Started = true;
}

/// Worn things and things in hands sort with whoever wears or holds them.
void StartScreenCharacters::FixUpSceneItems() {
  for (Ref<Item> item : Scenes::FindAll<Item>()) {
    if (item.As<Pet>() || !item->transform()->Parent()) continue;
    const Ref<Node> parent = item->transform()->Parent();
    if (item->ClothingComponent.Enabled || item->Attachable.AttachToFace || item->Attachable.AttachToHead)
      item->DepthSorting.AttachToParentDepthSorter(parent, false);
    if (parent->GetComponent<Hand>()) item->DepthSorting.AttachToParentDepthSorter(parent, false);
  }
}

void StartScreenCharacters::SetupProps() {
  for (const std::string& path : PropStrings) {
    const Ref<Node> original = VimoSerialization::LoadFromBundle(path);
    if (!original) continue;
    const Ref<Item> prop = Instantiate(original, node())->GetComponent<Item>();
    if (!prop) continue;
    prop->DepthSorting.OverrideAddToBaseDepthHandlers();
    prop->DepthSorting.CalculateBaseThickness();
    // Props wait far outside the view until GiveCharacterProp moves them to a hand.
    prop->transform()->SetPosition(kParkedProp);
    props.Add(prop);
  }
}

void StartScreenCharacters::LoadPools() {
  // The start screen is no location, which would load them: its characters' clothes come from the pool too.
  if (ClothesPool::HasInstance()) ClothesPool::LoadPoolClothes();
  CharacterPool::LoadPoolCharacters(false);
}

void StartScreenCharacters::SetupCharacters() {
  LoadPools();
  // One empty slot for each entry of CharacterStrings. The loop below puts each character in a
  // random slot that is still empty, so there is always one left: with three entries the first may
  // take slot 1, and the second then chooses between 0 and 2.
  Characters = List<Ref<::Character>>(CharacterStrings.Count());
  if (HasWalkingStreet()) Shadows = List<Ref<Node>>(CharacterStrings.Count());
  for (const StartScreenCharacterStrings& strings : CharacterStrings) {
    const Ref<::Character> character =
        CharacterPool::Instance()->GetCharacter(strings.Character)->GetComponent<::Character>();
    List<int> free;
    for (int i = 0; i < Characters.Count(); ++i) {
      if (!Characters[i]) free.Add(i);
    }
    const int index = free[Random::Int(0, free.Count())];
    Characters[index] = character;
    SetUpStartScreenCharacterValues(character, strings);
    if (HasWalkingStreet()) {
      if (!ShadowTemplate) Log::Error("no shadow prefab defined!");
      if (ShadowTemplate) {
        const Ref<Node> shadow = Instantiate(ShadowTemplate, shadowParent);
        if (Ref<ComponentContainer> container = shadow->GetComponent<ComponentContainer>())
          container->DepthSorting.OverrideAddToBaseDepthHandlers();
        // The shadow takes the same index as its character; UpdateShadows and SetShadowActive rely
        // on this pairing, so neither list may be reordered alone.
        Shadows[index] = shadow;
      }
    }
    // Reserved characters are matched by object name and kept out of waitingList, from which the
    // street's walkers are drawn. Only GetCharacterFromReservedWaitingList hands them out.
    if (reservedCharacters.Contains(character->node()->Name)) {
      reservedWaitingList.Add(character);
    } else {
      waitingList.Add(character);
    }
    character->SetupForStartMenu(Swimming);
    character->DepthSorting.OverrideAddToBaseDepthHandlers();
    AttachStartScreenCharacterItems(strings, character);
    if (Swimming) StartRoutine(UpdateWaterThingsDelayed(character));
  }
  // Needs the complete waiting list, so it cannot move into the loop above.
  PopulateLineup();
  for (Ref<::Character> character : Characters) character->DepthSorting.CalculateBaseThickness();
  // The check protects First() from an empty list. The sort itself waits one frame.
  if (!CharacterStrings.Empty()) StartRoutine(SortHack(Characters.First()));
}

void StartScreenCharacters::SetUpStartScreenCharacterValues(Ref<::Character> character,
                                                            const StartScreenCharacterStrings& /*strings*/) {
  character->PostLoad();
  // The parent is set first because the local position on the next line is measured from it.
  character->transform()->SetParent(node());
  character->transform()->SetLocalPosition(WaitingPlace(At(StartPosition), At(EndPosition)));
}

void StartScreenCharacters::AttachStartScreenCharacterItems(const StartScreenCharacterStrings& strings,
                                                            Ref<::Character> character) {
  // Gives the part's node, or none when the character lacks that part. InstantiateAndAttachItem
  // ignores an absent spot and an empty path, so a character without a hand simply goes without
  // the item.
  auto spot = [](const auto& part) { return part ? part->node() : Ref<Node>(); };
  InstantiateAndAttachItem(strings.Hat, spot(character->HatSpot));
  InstantiateAndAttachItem(strings.Clothes, spot(character->MyClothingSpot));
  InstantiateAndAttachItem(strings.LeftHandItem, spot(character->LeftHand));
  InstantiateAndAttachItem(strings.RightHandItem, spot(character->RightHand));
  InstantiateAndAttachItem(strings.Mask, spot(character->MaskSpot));
  for (const std::string& mask : strings.AdditionalMasks) InstantiateAndAttachItem(mask, spot(character->MaskSpot));
}

// Makes one costume piece and fixes it to the spot. The kind of spot decides the last step: a hand
// takes the item as a held object, while mask and hat spots set its position and rotation. A path
// that loads nothing, or something without an Item, attaches nothing.
void StartScreenCharacters::InstantiateAndAttachItem(const std::string& path, Ref<Node> spot) {
  if (path.empty() || !spot) return;
  const Ref<Node> original = VimoSerialization::LoadFromBundle(path);
  if (!original) return;
  const Ref<Item> item = Instantiate(original)->GetComponent<Item>();
  if (!item) return;
  item->LoadedThis = ComponentContainer::LoadType::LOADED;
  item->DepthSorting.OverrideAddToBaseDepthHandlers();
  item->DepthSorting.CalculateBaseThickness();
  item->DepthSorting.AttachToParentDepthSorter(spot, false);
  if (Ref<Hand> hand = spot->GetComponent<Hand>()) hand->PlaceObject(item);
  // Worn at once, not flown there: the parade is under way when the start screen shows.
  if (spot->GetComponent<MaskSpot>()) MaskSpot::SetMaskPositionAndRotationImmediate(item);
  if (spot->GetComponent<HatSpot>()) HatSpot::SetHatPositionAndRotationImmediately(item);
}

Routine StartScreenCharacters::UpdateWaterThingsDelayed(Ref<::Character> character) {
  co_await NextFrame();
  if (!character) co_return;
  const auto aside = ParadeDraw::Aside();
  if (!character->HasWaterLineObject() && WaterCollider)
    character->AttachToWaterForStartScreenHack(&WaterCollider->SurfaceCollider);
  co_await NextFrame();
  if (character) character->UpdateWaterShader(false);
}

Routine StartScreenCharacters::SortHack(Ref<::Character> character) {
  co_await NextFrame();
  if (character) character->DepthSorting.Sort();
}

// Swimmers and horse scenes have no walkers' shadows. The answer is reliable only after
// OnFirstFrame has looked for the horses.
bool StartScreenCharacters::HasWalkingStreet() const { return !Swimming && !startScreenHorses; }

// Fills the street at the start so that it does not open empty. Places run from one spacing after
// the start up to, but not including, the end: with the start at -10, the end at 10 and a spacing
// of 3.8 they are -6.2, -2.4, 1.4, 5.2 and 9.
void StartScreenCharacters::PopulateLineup() {
  if (CharacterStrings.Empty() || startScreenHorses) return;
  const Vec3 start = At(StartPosition), end = At(EndPosition);
  for (float x = start.x + DistanceBetweenCharacters; x < end.x; x += DistanceBetweenCharacters) {
    const Ref<::Character> character = GetCharacterFromWaitingList();
    if (!character) break;  // Fewer characters than places: the street shows gaps.
    // A shift of at most 0.5 either way leaves neighbours at the default spacing at least 2.8
    // units apart.
    const float jitter = Random::Float(-kLineupJitter, kLineupJitter);
    character->transform()->SetLocalPosition(Vec3{x + jitter, start.y, character->transform()->LocalPosition().z} +
                                             Offset);
    StartCharacter(character);
  }
  for (int i = visibleCharacters.Count() - 1; i >= 0; --i) {
    const Ref<::Character> character = visibleCharacters[i];
    if (character->RightHand && character->RightHand->node()->IsActiveInHierarchy()) GiveCharacterProp(character);
  }
  if (InfectPeople) {
    // Exactly one of the first walkers falls ill here, if there are any; later ones go through the
    // odds in InfectMaybe.
    if (Ref<::Character> sick = ParadeDraw::Any(visibleCharacters))
      sick->Health.AddHealthState(HealthComponent::GetRandomOrdinaryDisease(), true);
  }
}

void StartScreenCharacters::StartCharacter(Ref<::Character> character) {
  // Takes its own guard because StartCharacterAfterDelay also calls this after a wait, when the
  // guard of the Tick that started the routine is gone.
  const auto aside = ParadeDraw::Aside();
  if (!character) return;
  const Vec3 end = At(EndPosition) + Offset;
  // Aims the walker at the end of the street, shifted by the same Offset that is added to the
  // starting places.
  character->SetSidewalkPosition({end.x, end.y}, kWalkerSpeedModifier);
  character->WalkingComponent.IsWalking = true;
  // This flag together with IsWalking tells ReturnArrivals who has arrived: on the sidewalk but no
  // longer walking.
  character->IsOnSideWalk = true;
  character->WalkingComponent.WalkSpeed = Random::Float(kWalkSpeedMin, kWalkSpeedMax);
}

Routine StartScreenCharacters::StartCharacterAfterDelay(float delay, Ref<::Character> character) {
  co_await Seconds{delay};
  StartCharacter(character);
}

void StartScreenCharacters::Tick() {
  const auto aside = ParadeDraw::Aside();
  if (Characters.Empty()) return;
  // Shadows and simulated dragging are handled before the spawn checks, so they go on after the
  // play button is pressed and in horse scenes.
  UpdateShadows();
  DoSimulateDragging();
  timer += Time::Delta();
  const Ref<PlayButton> playButton = PlayButton::GetInstance();
  // Once play is pressed, everything in SpawnTick stops: no new walkers, no returns of arrivals
  // and no look changes.
  if ((playButton && playButton->HasBeenPressed()) || startScreenHorses || timer < timeUntilNextCharacter) return;
  SpawnTick();
}

void StartScreenCharacters::SpawnTick() {
  // Arrivals are only queued here and join waitingList in LateTick. The result is passed to the
  // draw below so that someone else is preferred to the walker who has just finished.
  const Ref<::Character> returned = ReturnArrivals();
  if (UpdateClothing) UpdateHairAndClothes();
  // The timer restarts before the draw, so when nobody is waiting the next attempt comes a full
  // interval later and not in the next frame.
  timer = 0;
  timeUntilNextCharacter = Random::Float(TimeUntilNextCharacterMin, TimeUntilNextCharacterMax);
  const Ref<::Character> next = ParadeDraw::AnyBut(waitingList, returned);
  if (!next) return;  // Everybody is out on the street or riding.
  InfectMaybe(next);
  // Moving the character from one list to the other in the same step keeps it from being drawn
  // twice.
  waitingList.Remove(next);
  visibleCharacters.Add(next);
  if (next->RightHand && next->RightHand->node()->IsActiveInHierarchy()) GiveCharacterProp(next);
  // One who waits out of sight steps up to the start; one that another member left elsewhere walks from there.
  const Vec3 start = At(StartPosition), stands = next->transform()->LocalPosition();
  // Measures how far behind the start the character stands, positive on the side away from the end
  // for either direction. With the start at -10, the end at 10 and no offset, one waiting at -16
  // gives 6 and is moved to the start, while one left at -12 gives 2, below the limit of 3, and
  // walks from where it is.
  const float beyond = (start.x + Offset.x - stands.x) * (At(EndPosition).x >= start.x ? 1.f : -1.f);
  if (beyond > kWaitingBeyondStart / 2) next->transform()->SetLocalPosition(Vec3{start.x, start.y, stands.z} + Offset);
  StartRoutine(StartCharacterAfterDelay(0, next));
}

/// Walkers that stopped at the end go back to the start, and are cured. Whoever another member moves stays.
Ref<::Character> StartScreenCharacters::ReturnArrivals() {
  Ref<::Character> returned;
  for (int i = visibleCharacters.Count() - 1; i >= 0; --i) {
    const Ref<::Character> character = visibleCharacters[i];
    // A character that was just drawn is already visible but not yet walking; it is passed over
    // because IsOnSideWalk stays false until StartCharacter runs. Escorted ones may stand still at
    // any moment without having arrived.
    if (character->WalkingComponent.IsWalking || !character->IsOnSideWalk || waitingList.Contains(character) ||
        escorted_.Contains(character))
      continue;
    const Vec3 waiting = WaitingPlace(At(StartPosition), At(EndPosition));
    character->transform()->SetLocalPosition(Vec3{waiting.x, waiting.y, character->transform()->LocalPosition().z} +
                                             Offset);
    character->IsOnSideWalk = false;
    // The put-back is deferred, so visibleCharacters does not change under this loop.
    PutBackInWaitingList(character);
    TakeAwayPropFromCharacter(character);
    character->Health.AddHealthState(Tag::CureAllDiseases, true);
    // When several arrive together, the one reported is the last handled, which has the lowest
    // index.
    returned = character;
  }
  return returned;
}

void StartScreenCharacters::InfectMaybe(Ref<::Character> character) {
  // The upper bound of Random::Int is exclusive, so this draws 1 to 5 and only 5 infects, one time
  // in five.
  if (InfectPeople && Random::Int(1, kInfectionOdds + 1) == kInfectionOdds)
    character->Health.AddHealthState(HealthComponent::GetRandomOrdinaryDisease(), true);
}

void StartScreenCharacters::GiveCharacterProp(Ref<::Character> character) {
  if (props.Empty() || !character->LeftHand) return;
  // Without PropsOnRandomCharacters, every walker with a left hand who gets this far receives a
  // prop. With it, the chance drops as more props are out: with two out, a roll of 0.7 still gives
  // one and a roll of 0.8 does not.
  if (PropsOnRandomCharacters && Random::Value() >= PropChance(propsPlacedInInterval)) return;
  const Ref<Item> prop = props[propIndex];
  const Ref<Hand> hand = character->LeftHand;
  // Props are used in turn, so the next one may still be in the hand of an earlier walker. It must
  // leave that hand before it is placed in another.
  if (Ref<Hand> previous = prop->HeldBy; previous && previous != hand) previous->RemoveItem(prop);
  prop->transform()->SetPosition(hand->transform()->Position());
  // Drops any earlier tie to a depth sorter first, so the prop sorts with its new holder.
  prop->DepthSorting.DetachFromParentDepthSorter();
  prop->DepthSorting.AttachToParentDepthSorter(hand->node(), false);
  hand->PlaceObject(prop);
  Hand::SetMirroringForHeldObject(prop, hand->HandOrientation);
  if (prop->Animator) prop->Animator->Animate(ItemAnimator::StateEnum::Held);
  if (prop->Attachable.ToggleObject) prop->Attachable.ToggleObject->SetActive(prop->Attachable.ToggleObjectTrue);
  if (Ref<ToggleableItemSurface> surface = prop->GetComponentInChildren<ToggleableItemSurface>())
    surface->TryDisable(true);
  if (Ref<ParticleSystem> particles = prop->GetComponentInChildren<ParticleSystem>()) particles->Pause();
  // Wraps round to the first prop: with three props the order is 0, 1, 2, 0.
  propIndex = (propIndex + 1) % props.Count();
  ++propsPlacedInInterval;
}

void StartScreenCharacters::TakeAwayPropFromCharacter(Ref<::Character> character) {
  if (props.Empty() || !character->LeftHand || !character->LeftHand->CurrentObject) return;
  const Ref<PlaysetObject> held = character->LeftHand->CurrentObject;
  // Lowers the count that PropChance reads, which makes a prop for a later walker more likely
  // again.
  --propsPlacedInInterval;
  held->DepthSorting.DetachFromParentDepthSorter();
  if (Ref<ParticleSystem> particles = held->GetComponentInChildren<ParticleSystem>()) particles->Pause();
}

void StartScreenCharacters::UpdateShadows() {
  if (!HasWalkingStreet()) return;
  // Checks both lengths and each entry, because a shadow is absent when there was no template to
  // copy.
  for (int i = 0; i < Shadows.Count() && i < Characters.Count(); ++i) {
    if (!Shadows[i] || !Characters[i]) continue;
    const Vec3 at = Characters[i]->transform()->Position();
    // Only x and y follow the character; the shadow keeps its own depth.
    CSTransform::SetXAndY(Shadows[i], at.x, at.y);
  }
}

void StartScreenCharacters::DoSimulateDragging() {
  if (!SimulateDragging) return;
  // Sends each visible character a move with a blank touch every frame.
  for (Ref<::Character> character : visibleCharacters) character->PublicOnMove(VTouch{});
}

// Look changes.

/// Walkers well inside the street that did not change last, and that can take the change.
List<Ref<Character>> StartScreenCharacters::LookChangeCandidates(bool clothesChange) const {
  // With the start at -10 and the end at 10, only walkers from x = -6 to 6 qualify. On a street
  // shorter than 8 units the bounds cross and nobody does.
  const float start = At(StartPosition).x + kLookChangeMargin, end = At(EndPosition).x - kLookChangeMargin;
  List<Ref<::Character>> candidates;
  for (Ref<::Character> character : visibleCharacters) {
    const float x = character->transform()->Position().x;
    if (x > end || x < start || character == lastCharacter) continue;
    const bool fits = clothesChange ? character->MyClothingSpot && character->MyClothingSpot->CanRecieveClothes
                                    : static_cast<bool>(character->FrontHairSpot);
    if (fits) candidates.Add(character);
  }
  return candidates;
}

// Changes one walker at a time and alternates between clothes and hair. The turn passes on only
// after a candidate was found, so a change that nobody could take is still due next time.
void StartScreenCharacters::UpdateHairAndClothes() {
  const Ref<::Character> candidate = ParadeDraw::Any(LookChangeCandidates(changeClothes));
  if (!candidate) return;  // Nobody can change just now: try at the next tick.
  if (changeClothes) {
    ChangeClothesOf(candidate);
  } else {
    ChangeHairOf(candidate);
  }
}

void StartScreenCharacters::ChangeClothesOf(Ref<::Character> character) {
  // Babies wear babies' clothes, and the others the others'.
  const bool baby = character->MyClothingSpot->IsBaby();
  // Filters a copy, so the loaded outfits stay complete for the next change. Entries without an
  // Item go too, which lets the chosen outfit be used below without a check.
  List<Ref<Node>> wearable = clothes;
  wearable.RemoveIf([baby](const Ref<Node>& outfit) {
    const Ref<Item> item = outfit ? outfit->GetComponent<Item>() : nullptr;
    return !item || item->ClothingComponent.ForBabies != baby;
  });
  // Set before the check for an empty selection, so when no outfit fits, the turn still passes to
  // hair and the clothes change cannot block the alternation.
  lastCharacter = character;
  changeClothes = false;
  if (wearable.Empty()) return;
  if (!restyled_.Contains(character)) restyled_.Add(character);
  character->MyClothingSpot->Enable();
  character->MyClothingSpot->React(ParadeDraw::Any(wearable)->GetComponent<Item>()->ClothingComponent, false, false);
  PlayPoofSound();
  const List<Ref<Node>> children = character->transform()->Children();
  // The puff appears at the first child's position, or at the character's own when it has no
  // children.
  PlayPoof(children.Empty() ? character->transform()->Position() : children.First()->Position());
}

// The character must have a FrontHairSpot; LookChangeCandidates ensures that for a hair change.
void StartScreenCharacters::ChangeHairOf(Ref<::Character> character) {
  if (!restyled_.Contains(character)) restyled_.Add(character);
  PlayPoofSound();
  if (character->FaceAnimator)
    character->FaceAnimator->SetExpressionTemporarily(
        Random::Value() > 0.5f ? CharacterExpression::Happy : CharacterExpression::Surprised, kExpressionSeconds);
  if (Ref<HairManager> hair = HairManager::Instance()) {
    // Draws 0, 1 or 2, one for each style, and each style has its own limit on the haircuts that
    // may be used.
    const auto style = static_cast<HairManager::Style>(Random::Int(0, 3));
    const int limit = style == HairManager::Style::Short  ? hair->cityShortHaircutsClamp
                      : style == HairManager::Style::Long ? hair->cityLongHaircutsClamp
                                                          : hair->cityCrazyHaircutsClamp;
    // Babies keep to babies' haircuts; when the style has none, only the colour changes.
    if (std::optional<int> haircut = HaircutFor(character->IsBaby(), style, limit))
      character->FrontHairSpot->ChangeHairByIndex(style, *haircut, false, true);
  }
  // The new colour is copied from a random parade character. The draw can hit the same character,
  // whose colour then stays as it is.
  if (Ref<::Character> model = ParadeDraw::Any(Characters); model && model->FrontHairSpot) {
    const auto dye = Random::Value() > 0.5f ? HairSpot::DyeTypeEnum::Real : HairSpot::DyeTypeEnum::Washable;
    character->FrontHairSpot->ChangeColor(model->FrontHairSpot->CurrentColor, dye, false, false);
  }
  lastCharacter = character;
  PlayPoof(character->FrontHairSpot->transform()->Position());
  changeClothes = true;
}

// Collects the indices that fit and draws among those, so each fitting haircut is equally likely.
// If only 1 and 3 of the first four suit babies, a baby gets 1 or 3. A limit of 0 gives none.
std::optional<int> StartScreenCharacters::HaircutFor(bool baby, HairManager::Style style, int limit) {
  const Ref<CharacterFeatureHub> hub = CharacterFeatureHub::GetSharedInstance();
  List<int> fitting;
  for (int index = 0; index < limit; ++index) {
    const Ref<CharacterFeatureHairAsset> hair = hub->GetCharacterFeatureHair(style, index);
    if (hair && (baby ? hair->Metadata.IsAvailableForBabies : hair->Metadata.IsAvailableForAdults)) fitting.Add(index);
  }
  if (fitting.Empty()) return std::nullopt;
  return fitting[Random::Int(0, fitting.Count())];
}

void StartScreenCharacters::PlayPoofSound() const {
  const Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance();
  if (!sounds || !sounds->Sfx_HairChange) return;
  if (Ref<AudioParams> request =
          AudioParams::Create(sounds->Sfx_HairChange, {}, PoofVolume, true, false, 0, 1, {}, kPoofMaxDistance))
    AudioManager::Play(request);
}

void StartScreenCharacters::PlayPoof(Vec3 at) {
  // One particle system is made at first use and then reused, so a new puff moves the earlier one
  // to the new place.
  if (!spawnedParticles && PoofParticles) spawnedParticles = Instantiate(PoofParticles, at);
  if (!spawnedParticles) return;
  // A unit in front of the one who changes: in front of the whole scene it would lie before the camera's near plane.
  spawnedParticles->transform()->SetPosition(at - Vec3{0, 0, kPoofAhead});
  StartRoutine(PlayDelayed());
}

Routine StartScreenCharacters::PlayDelayed() {
  // Plays a frame after the move, and checks again because the particles may be gone by then.
  co_await NextFrame();
  if (spawnedParticles) spawnedParticles->Play();
}

// The lists.

Ref<Character> StartScreenCharacters::GetCharacterFromWaitingList() {
  const Ref<::Character> character = ParadeDraw::Take(waitingList);
  // From now on the character counts as visible, so the caller has to put it back for it to be
  // drawn again.
  if (character) visibleCharacters.Add(character);
  return character;
}

Ref<Character> StartScreenCharacters::GetPusherFromWaitingList() {
  // Filters a copy, so babies stay in the real waiting list and only the chosen character is taken
  // out.
  List<Ref<::Character>> pushers = waitingList;
  pushers.RemoveIf([](const Ref<::Character>& character) { return character->IsBaby(); });
  const Ref<::Character> character = ParadeDraw::Any(pushers);
  if (!character) return character;
  waitingList.Remove(character);
  visibleCharacters.Add(character);
  return character;
}

void StartScreenCharacters::PutBackInWaitingList(Ref<::Character> character) {
  // Only queues the character, so this may be called while visibleCharacters is being looped over.
  // Until LateTick it stays in that list and cannot be drawn. Repeated calls queue it once.
  if (character && !charactersToPutBack.Contains(character)) charactersToPutBack.Add(character);
}

Ref<Character> StartScreenCharacters::GetCharacterFromReservedWaitingList() {
  const Ref<::Character> character = ParadeDraw::Take(reservedWaitingList);
  if (character) visibleCharacters.Add(character);
  return character;
}

void StartScreenCharacters::PutBackInReservedWaitingList(Ref<::Character> character) {
  if (!character) return;
  // Unlike PutBackInWaitingList, this changes the lists at once, so it must not be called from a
  // loop over visibleCharacters.
  visibleCharacters.Remove(character);
  reservedWaitingList.Add(character);
}

void StartScreenCharacters::SetEscorted(Ref<::Character> character, bool escorted) {
  // Removing first keeps a single entry however often the character is marked, and it is all that
  // is needed to end the escort.
  escorted_.Remove(character);
  if (escorted && character) escorted_.Add(character);
}

void StartScreenCharacters::LateTick() {
  const auto aside = ParadeDraw::Aside();
  DeferredPutBackInWaitingList();
}

void StartScreenCharacters::DeferredPutBackInWaitingList() {
  for (Ref<::Character> character : charactersToPutBack) {
    visibleCharacters.Remove(character);
    // The check keeps a character from being listed twice, which would double its chance and let
    // it be drawn while already on the street.
    if (!waitingList.Contains(character)) waitingList.Add(character);
  }
  charactersToPutBack.Clear();
}

void StartScreenCharacters::SetShadowActive(Ref<::Character> character, bool active) {
  const int index = Characters.IndexOf(character);
  // A character outside the parade, or a scene without walkers' shadows, gives no valid index, and
  // the call does nothing.
  if (Shadows.HasIndex(index) && Shadows[index]) Shadows[index]->SetActive(active);
}

/// The parade changes walks and looks, and things that it hands out mark their holders as played with: none of that
/// is the character's own.
void StartScreenCharacters::ReturnToPool(Ref<::Character> character, double playedAt, bool /*restyled*/) {
  if (!character) return;
  character->LeaveStartMenu();
  character->InteractedWithTimeStamp = playedAt;
  CharacterPool::Instance()->ReturnCharacter(character, false, true);
  CharacterPool::Instance()->ForgetLook(character);
}

void StartScreenCharacters::ReturnCharacters() {
  if (Characters.Empty() || returned_) return;
  // Set before the loop and never reset, so further calls return nobody a second time.
  returned_ = true;
  for (Ref<::Character> character : Characters) {
    if (character) ReturnToPool(character, playedAt_.GetOr(character), restyled_.Contains(character));
  }
  if (Ref<StartScreenTractor> tractor = Scenes::Find<StartScreenTractor>()) tractor->ReturnDriver();
}
