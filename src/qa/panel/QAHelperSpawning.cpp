/*
 * Spawns items and characters for testing and dresses, stacks and combines them. Templates come
 * from the GUID lookup, are loaded on first use and then kept in lists that the methods address by
 * index. One cursor, currentItem, is shared by browsing, row spawning, stacking and dressing, so
 * each of these moves it for the others. Spawned copies that must be attached or combined wait for
 * the end of the frame in a small routine first.
 */
#include "characters/Character.h"
#include "characters/ClothingSpot.h"
#include "characters/HairSpot.h"
#include "characters/Hand.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "creator/SidewalkObj.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "frame/TemplatePathLookup.h"
#include "objects/Item.h"
#include "objects/Trash.h"
#include "objects/VimoExtensions.h"
#include "puzzles/Pet.h"
#include "qa/panel/QAHelper.h"

namespace {

// Has to match the number of ItemType values: NameOf sizes its table by it, and ToggleFilter wraps
// around at it.
constexpr int kItemTypes = 18;
constexpr float kFillInterval = 0.5f;           ///< Seconds.
constexpr float kCustomizationInterval = 2.0f;  ///< Seconds.
constexpr float kCarriedItemsRise = 5;          ///< Units above the carrier.
constexpr const char* kSidewalkRoot = "SideWalk";
constexpr float kComboSpacing = 2;  ///< Units between the objects of a combination test.

/// The sidewalk's scene, or a location's drawer of it.
bool IsOnSidewalk(Ref<Node> node) {
  // Starts at the node itself and climbs to the root. Names have to match exactly, and both
  // spellings occur.
  for (Ref<Node> each = node; each; each = each->Parent()) {
    if (each->Name == kSidewalkRoot || each->Name == "Sidewalk") return true;
  }
  // An object under neither name can still count through the flag of its own SidewalkObj.
  const Ref<SidewalkObj> waiting = node->GetComponent<SidewalkObj>();
  return waiting && waiting->IsOnSideWalk;
}

/// Where a bound of the random spawns stands on the screen: an interface node by its rectangle.
Vec2 ScreenPointOf(Ref<Node> bound) {
  // An interface node gives the centre of its rectangle in screen coordinates. For any other node
  // the local position is itself taken as a screen point.
  if (const Ref<UiRect> rect = bound->GetComponent<UiRect>()) return rect->LocalToScreen(rect->LocalRect().Center());
  return XY(bound->LocalPosition());
}

// The GUID has to be the one stored for the original's template. The result is empty when nothing
// was spawned or the copy holds no Item, so callers test it before use.
Ref<Item> SpawnCopy(Ref<Item> original, const std::string& guid, Vec3 position) {
  const Ref<Node> copy = VimoExtensions::SpawnUniqueAt(original->node(), position, {1, 0, 0, 0}, guid);
  const Ref<Item> item = copy ? copy->GetComponent<Item>() : Ref<Item>();
  // Copies drop by default; WearOnSpot takes this back for things that are worn.
  if (item) item->FallOnStart = true;
  return item;
}

// A reference without a template gives an empty node, which SpawnCombinable stores and tests for
// later.
Ref<Node> SpawnFromReference(const KeloTemplateReference& reference, Vec3 position) {
  const Ref<Node> original = reference.GetTemplate();
  if (!original) return {};
  return VimoExtensions::SpawnUniqueAt(original, position, {1, 0, 0, 0}, reference.KeloTemplateGUID);
}

// The table is indexed by the enum's number, so its order has to follow ItemType; Hats, for one,
// has to be number 2. A number outside the table throws.
const char* NameOf(QAHelper::ItemType type) {
  static constexpr std::array<const char*, kItemTypes> kNames = {
      "None",       "Cookable",   "Hats",       "Edible",    "Clothing", "Pet",
      "Tappable",   "Colourable", "Liquidable", "Wrappable", "Mask",     "HeavySound",
      "LightSound", "SoftSound",  "NoSound",    "WetSound",  "Saddle",   "GlassLikeSound"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace

// The first call loads every template in the lookup, which takes time; later calls return the kept
// list. The reference points at the member, so a caller who wants to filter has to copy it first,
// as GetRandomItem does.
const List<Ref<Item>>& QAHelper::GetAllItems() {
  if (itemList) return *itemList;
  Log::Info("get all items");
  itemList.emplace();
  // itemGUIDs runs parallel to the list: the GUID at index i belongs to the item at index i. Both
  // are therefore started anew together.
  itemGUIDs.Clear();
  const Ref<TemplatePathLookup> lookup = TemplatePathLookup::GetSharedInstance();
  for (const GUIDTemplatePathLookupEntry& entry : lookup->guidLookup->Entries) {
    const Ref<Node> original = Assets::Load<Node>(lookup->guidLookup->Paths[entry.TemplatePathID]);
    const Ref<Item> item = original ? original->GetComponent<Item>() : Ref<Item>();
    // Templates without an Item, or that cannot be dragged, are left out before either list grows,
    // which keeps the indices equal.
    if (!item || !item->Drag.Enabled) continue;
    itemList->Add(item);
    itemGUIDs.Add(entry.GUID);
  }
  return *itemList;
}

// Kept after the first call like the items, but without GUIDs, since characters are spawned by
// plain Instantiate.
const List<Ref<Character>>& QAHelper::GetAllCharacters() {
  if (characterList) return *characterList;
  characterList.emplace();
  const Ref<TemplatePathLookup> lookup = TemplatePathLookup::GetSharedInstance();
  for (const GUIDTemplatePathLookupEntry& entry : lookup->guidLookup->Entries) {
    const Ref<Node> original = Assets::Load<Node>(lookup->guidLookup->Paths[entry.TemplatePathID]);
    if (const Ref<Character> character = original ? original->GetComponent<Character>() : Ref<Character>()) {
      characterList->Add(character);
    }
  }
  return *characterList;
}

List<Ref<Character>> QAHelper::GetAllCharactersInScene(bool includeSidewalk) {
  List<Ref<Character>> characters = Scenes::FindAll<Character>();
  if (!includeSidewalk) characters.RemoveIf([](Ref<Character> character) { return IsOnSidewalk(character->node()); });
  return characters;
}

// Besides items that cannot be dragged, draggableOnly also drops those on the sidewalk. With
// false, the sidewalk's items are included.
List<Ref<Item>> QAHelper::GetAllItemsInScene(bool draggableOnly) {
  List<Ref<Item>> items = Scenes::FindAll<Item>();
  if (draggableOnly) {
    items.RemoveIf([](Ref<Item> item) { return !item->Drag.Enabled || IsOnSidewalk(item->node()); });
  }
  return items;
}

bool QAHelper::IsItemOfType(const Item& item, ItemType filter) {
  // An item that starts out wrapped fits no filter, not even None, so stepping through the items
  // passes over it.
  if (item.StartWrappedTemplateReference.HasReference()) return false;
  using Sound = PlaysetObject::AudioTypeEnum;
  switch (filter) {
    case ItemType::None: return true;
    case ItemType::Cookable: return item.CookableComponent.Enabled;
    case ItemType::Hats: return item.Attachable.AttachToHead;
    case ItemType::Edible: return item.Trashable.Edible;
    case ItemType::Clothing: return item.ClothingComponent.Enabled;
    case ItemType::Pet: return static_cast<bool>(item.node()->GetComponent<Pet>());
    case ItemType::Tappable: return item.Tappable.IsEnabled();
    case ItemType::Colourable: return item.HairDyeComponent->Enabled;
    case ItemType::Liquidable: return item.LiquidHolder.Enabled;
    case ItemType::Wrappable: return item.WrappingComponent.Enabled;
    case ItemType::Mask: return item.Attachable.AttachToFace;
    case ItemType::HeavySound: return item.AudioType == Sound::Hard;
    case ItemType::LightSound: return item.AudioType == Sound::Light;
    case ItemType::SoftSound: return item.AudioType == Sound::Soft;
    case ItemType::NoSound: return item.AudioType == Sound::None;
    case ItemType::WetSound: return item.AudioType == Sound::Wet;
    case ItemType::Saddle: return item.Attachable.AttachToSaddleSpot;
    case ItemType::GlassLikeSound: return item.AudioType == Sound::GlassLike;
  }
  return false;
}

// Moves through the filters in a ring: from 17, (17 + 1) % 18 leads back to 0. The current item
// stays, so the text may pair it with a filter it does not fit until the next step.
void QAHelper::ToggleFilter() {
  filterSize = kItemTypes;
  currentItemType = static_cast<ItemType>((static_cast<int>(currentItemType) + 1) % filterSize);
  ShowCurrentItem();
}

// Wraps at the end, so with 5 items 4 is followed by 0. An empty list keeps the cursor at 0.
void QAHelper::GoToNextItem() {
  const int count = GetAllItems().Count();
  currentItem = count == 0 || currentItem + 1 >= count ? 0 : currentItem + 1;
}

void QAHelper::GoToPreviousItem() {
  const int count = GetAllItems().Count();
  // With 5 items, 0 is followed by 4. For an empty list count - 1 is -1, which max lifts to 0.
  currentItem = currentItem - 1 < 0 ? std::max(0, count - 1) : currentItem - 1;
}

// Moves at least one item on, then stops at the first that fits. It goes round once at most: if
// nothing fits, the cursor is back where it began, so callers that depend on a match have to test
// the item again.
void QAHelper::StepToNextOfFilter(ItemType filter) {
  const List<Ref<Item>>& items = GetAllItems();
  for (int step = 0; step < items.Count(); ++step) {
    GoToNextItem();
    if (IsItemOfType(*items[currentItem], filter)) break;
  }
}

void QAHelper::ShowNextItem() {
  StepToNextOfFilter(currentItemType);
  ShowCurrentItem();
}

// The same round as StepToNextOfFilter, run backwards.
void QAHelper::ShowPreviousItem() {
  const List<Ref<Item>>& items = GetAllItems();
  for (int step = 0; step < items.Count(); ++step) {
    GoToPreviousItem();
    if (IsItemOfType(*items[currentItem], currentItemType)) break;
  }
  ShowCurrentItem();
}

void QAHelper::ShowCurrentItem() {
  if (!CurrentItemText) return;
  const List<Ref<Item>>& items = GetAllItems();
  // A dash stands in when there is no item to name.
  const std::string name = items.HasIndex(currentItem) ? items[currentItem]->node()->Name : "-";
  CurrentItemText->Text = fmt::format("{} ({})", name, NameOf(currentItemType));
}

// Only moves the cursor; SpawnCharacter then uses it.
void QAHelper::ShowNextCharacter() {
  const int count = GetAllCharacters().Count();
  currentCharacter = count == 0 || currentCharacter + 1 >= count ? 0 : currentCharacter + 1;
}

// The point under the camera on the plane z = 0: a camera at (4, 2, -10) gives (4, 2, 0). Without
// a camera it is the origin.
Vec3 QAHelper::GetSpawnPosition() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  return WithZ(XY(camera->node()->Position()), 0);
}

// Unlike GetSpawnPosition, this keeps the camera's own depth.
Vec3 QAHelper::GetCameraCenterPosition() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->node()->Position() : Vec3();
}

// Picks a screen point between the four bound nodes and turns it into a world point at z = 0. If
// the camera or one of the bounds is missing, the spawn position serves instead.
Vec3 QAHelper::GetRandomPositionOnScreen() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !LeftPosition || !RightPosition || !BottomPosition || !TopPosition) return GetSpawnPosition();
  // The screen point is cut to whole numbers, so 312.7 becomes 312.
  const float x = std::trunc(Random::Float(ScreenPointOf(RightPosition).x, ScreenPointOf(LeftPosition).x));
  const float y = std::trunc(Random::Float(ScreenPointOf(BottomPosition).y, ScreenPointOf(TopPosition).y));
  return WithZ(XY(camera->ScreenToWorld({x, y, 0})), 0);
}

// An index outside the list gives an empty result, so callers need no check for an empty
// catalogue.
Ref<Item> QAHelper::SpawnItem(int index, Vec3 position) {
  const List<Ref<Item>>& items = GetAllItems();
  if (!items.HasIndex(index)) return {};
  return SpawnCopy(items[index], itemGUIDs[index], position);
}

void QAHelper::SpawnCharacter() {
  const List<Ref<Character>>& characters = GetAllCharacters();
  if (!characters.HasIndex(currentCharacter)) return;
  Instantiate(characters[currentCharacter]->node(), GetSpawnPosition());
}

void QAHelper::SpawnCharacterInRow() {
  const List<Ref<Character>>& characters = GetAllCharacters();
  for (int i = 0; i < characters.Count(); ++i) {
    // Each character stands one distance further right: with a distance of 3 the offsets are 0, 3
    // and 6.
    Instantiate(characters[i]->node(), GetSpawnPosition() + Vec3(i * DistanceBetweenCharacters, 0, 0));
  }
}

void QAHelper::SpawnObject() { SpawnItem(currentItem, GetSpawnPosition()); }

void QAHelper::SpawnObjectsInRow(int amount) {
  for (int i = 0; i < amount; ++i) SpawnItem(currentItem, GetSpawnPosition() + Vec3(i, 0, 0));
}

void QAHelper::SpawnNextObjectsInRow(int amount) {
  for (int i = 0; i < amount; ++i) {
    // The step comes before the spawn, so the row begins with the item after the current one. When
    // fewer items fit the filter than are asked for, the round starts over and they repeat.
    StepToNextOfFilter(currentItemType);
    SpawnItem(currentItem, GetSpawnPosition() + Vec3(i, 0, 0));
  }
  ShowCurrentItem();
}

void QAHelper::FillSceneWithRandomItems() {
  // Stopping the old routine first keeps a second tap from leaving two timers running, of which
  // only the newer could be stopped.
  fillRoutine_.Stop();
  fillRoutine_ = CallRepeatedly(kFillInterval, kFillInterval, [this] { SpawnRandomItem(); });
}

void QAHelper::StopFillSceneWithRandomItem() { fillRoutine_.Stop(); }

void QAHelper::SpawnRandomItem() {
  const int count = GetAllItems().Count();
  // Draws from the whole catalogue and pays no heed to the current filter. The upper bound is
  // taken as exclusive, since the result serves as an index.
  if (count > 0) SpawnItem(Random::Int(0, count), GetRandomPositionOnScreen());
}

// Finds the next item narrower than the one found before and lowers maxWidth to its width. From
// widths 4, 5 and 3, starting at infinity, it returns the 4, skips the 5 and then returns the 3.
// When a full round finds nothing narrower, the last item found is returned again.
Ref<Item> QAHelper::NextStackableItem() {
  const List<Ref<Item>>& items = GetAllItems();
  for (int step = 0; step < items.Count(); ++step) {
    GoToNextItem();
    for (const Ref<Node> child : items[currentItem]->node()->Children()) {
      const Ref<BoxCollider> box = child->GetComponent<BoxCollider>();
      if (!box) continue;
      if (box->Size.x < maxWidth) {
        maxWidth = box->Size.x;
        lastLegitimateItem = items[currentItem];
        return lastLegitimateItem;
      }
      // Only the first direct child with a box collider decides an item's width.
      break;
    }
  }
  return lastLegitimateItem;
}

void QAHelper::StackObjects(int pairs) {
  lastPos = GetSpawnPosition();
  // Forgets the widths of an earlier stack; otherwise the search would go on below the narrowest
  // item of the last one.
  maxWidth = kInfinity;
  for (int i = 0; i < pairs; ++i) {
    const Ref<Item> bottom = NextStackableItem();
    if (!bottom) return;
    // The search returns the template, while the GUID is stored by position, so the index has to
    // be looked up again.
    const int bottomIndex = GetAllItems().IndexOf(bottom);
    currentStackingItem = SpawnCopy(bottom, itemGUIDs[bottomIndex], lastPos);
    // Never empty here, because the bottom item has been found already; if nothing is narrower,
    // the top is another copy of the same template.
    const Ref<Item> top = NextStackableItem();
    const int topIndex = GetAllItems().IndexOf(top);
    nextStackingItem = SpawnCopy(top, itemGUIDs[topIndex], currentStackingItem->node()->Position());
    StartRoutine(AttachAfterFrame(nextStackingItem, [this](Ref<Item> item) { lastPos = item->node()->Position(); }));
  }
}

// Waits out the frame in which the copy was spawned before attaching it. The item may be gone by
// then, in which case neither the attaching nor the callback happens.
Routine QAHelper::AttachAfterFrame(Ref<Item> item, std::function<void(Ref<Item>)> then) {
  co_await EndOfFrame();
  if (!item) co_return;
  item->Attachable.Attach();
  if (then) then(item);
}

// Clears away the previous combination and lays out the next one: both ingredients apart, then the
// two at one spot to be combined, then the expected result for comparison.
void QAHelper::SpawnCombinable() {
  // Filled in by the previous run, so on the first call there is nothing to throw away.
  if (comboItem1) {
    if (const Ref<Trash> trash = Scenes::Find<Trash>()) {
      // Looks for the item from the target upwards, so that the item holding the combined object
      // is the one thrown away.
      const Ref<Item> held = combinationTarget ? combinationTarget->GetComponentInParent<Item>() : Ref<Item>();
      for (const Ref<Node> thrown : {comboItem1, comboItem2, held ? held->node() : Ref<Node>(), comboItem4}) {
        if (const Ref<Item> item = thrown ? thrown->GetComponent<Item>() : Ref<Item>()) {
          item->Trashable.ThrowAway(trash->node(), true);
        }
      }
    }
  }
  // Also keeps the modulo further down from dividing by zero.
  if (combinationList.Empty()) return;
  const CombineMap& combination = combinationList[currentCombination];
  const Vec3 centre = GetCameraCenterPosition();
  // Places objects to the right of the camera's centre at its depth; with a spacing of 2 they
  // stand at 0, 2, 4 and 6.
  const auto at = [&](float right) { return WithZ(XY(centre) + Vec2(right, 0), centre.z); };
  comboItem1 = SpawnFromReference(combination.ComboObject1TemplateReference, at(0));
  comboItem2 = SpawnFromReference(combination.ComboObject2TemplateReference, at(kComboSpacing));
  // Shares its place with the target spawned next, so that the target has its partner at hand when
  // it combines.
  SpawnFromReference(combination.ComboObject1TemplateReference, at(2 * kComboSpacing));
  combinationTarget = SpawnFromReference(combination.ComboObject2TemplateReference, at(2 * kComboSpacing));
  comboItem4 = SpawnFromReference(combination.ResultTemplateReference, at(3 * kComboSpacing));
  // Goes round the list: with 3 combinations the order is 0, 1, 2, 0.
  currentCombination = (currentCombination + 1) % combinationList.Count();
  StartRoutine(CombineAfterFrame(combinationTarget));
}

// Runs a frame after the spawn, when the target may already be gone, hence the test.
Routine QAHelper::CombineAfterFrame(Ref<Node> target) {
  co_await EndOfFrame();
  if (const Ref<Item> item = target ? target->GetComponent<Item>() : Ref<Item>()) item->Combine.Combine();
}

void QAHelper::LoadPluxPuzzleItems() {
  if (PluxPuzzleItemsLoaderTemplate) Instantiate(PluxPuzzleItemsLoaderTemplate)->SetActive(true);
}

// Empties the spot, spawns a copy there and attaches it at the end of the frame. The original
// should come from GetAllItems, because its GUID is found through its place in that list.
Ref<Item> QAHelper::WearOnSpot(Ref<Item> original, Ref<Node> spot) {
  for (const Ref<Node> child : spot->Children()) Destroy(child);
  const int index = GetAllItems().IndexOf(original);
  const Ref<Item> worn = SpawnCopy(original, index >= 0 ? itemGUIDs[index] : std::string(), spot->Position());
  if (!worn) return {};
  // Takes back what SpawnCopy set, as a worn item must not drop from the spot before it is
  // attached.
  worn->FallOnStart = false;
  StartRoutine(AttachAfterFrame(worn));
  return worn;
}

void QAHelper::PutHatOnCharacter(Ref<Item> hatTemplate, Ref<Character> character) {
  // Inactive nodes are searched too, so a spot that is switched off is still found.
  const Ref<HatSpot> spot = character->node()->GetComponentInChildren<HatSpot>(Search::IncludeInactive);
  if (spot && hatTemplate) hat = WearOnSpot(hatTemplate, spot->node());
}

void QAHelper::PutMaskOnCharacter(Ref<Item> maskTemplate, Ref<Character> character) {
  const Ref<MaskSpot> spot = character->node()->GetComponentInChildren<MaskSpot>(Search::IncludeInactive);
  if (!spot || !maskTemplate) return;
  // The spot gives up its current mask itself before WearOnSpot destroys the children; the mask
  // should not vanish beneath it.
  if (const Ref<Item> worn = spot->GetCurrentMask(); worn && spot->node()->ChildCount() > 0) spot->RemoveMask(worn);
  mask = WearOnSpot(maskTemplate, spot->node());
}

void QAHelper::PutClothingOnCharacter(Ref<Item> clothingTemplate, Ref<Character> character) {
  const Ref<ClothingSpot> spot = character->node()->GetComponentInChildren<ClothingSpot>(Search::IncludeInactive);
  if (!spot || !clothingTemplate) return;
  spot->Enable();
  // No copy is spawned for clothing: the spot takes what it needs from the template's component.
  spot->React(clothingTemplate->ClothingComponent, false, true);
}

// Advances to the next item that fits and gives that same item to each character off the sidewalk,
// so repeated presses walk through the matching items.
void QAHelper::PutOnEveryone(ItemType filter, const std::function<void(Ref<Item>, Ref<Character>)>& put) {
  const List<Ref<Item>>& items = GetAllItems();
  StepToNextOfFilter(filter);
  // The step may have gone round without a match and ended on an item that does not fit; nothing
  // is put on then.
  if (!items.HasIndex(currentItem) || !IsItemOfType(*items[currentItem], filter)) return;
  for (const Ref<Character> character : GetAllCharactersInScene(false)) put(items[currentItem], character);
  ShowCurrentItem();
}

void QAHelper::PutHatOnCharacters() {
  PutOnEveryone(ItemType::Hats,
                [this](Ref<Item> item, Ref<Character> character) { PutHatOnCharacter(item, character); });
}

void QAHelper::PutMasksOnCharacters() {
  PutOnEveryone(ItemType::Mask,
                [this](Ref<Item> item, Ref<Character> character) { PutMaskOnCharacter(item, character); });
}

// Passed without a lambda, since this method needs no object, unlike the ones for hats and masks,
// which remember what they put on.
void QAHelper::PutClothesOnCharacters() { PutOnEveryone(ItemType::Clothing, &QAHelper::PutClothingOnCharacter); }

// Each press gives everyone the next haircut of the current style. The styles keep separate
// positions and follow one another as Short, Crazy, Long and Short again.
void QAHelper::ChangeHairOnAllCharacters() {
  const Ref<HairManager> hair = HairManager::Instance();
  if (!hair) return;
  // Pointers, so that the counting below changes the member that belongs to the current style.
  const auto [haircuts, position] = [&]() -> std::pair<const List<HairManager::Haircut>*, int*> {
    switch (currentHairstyle) {
      case HairManager::Style::Long: return {&hair->LongHaircuts, &currentLong};
      case HairManager::Style::Crazy: return {&hair->CrazyHaircuts, &currentCrazy};
      default: return {&hair->ShortHaircuts, &currentShort};
    }
  }();
  // At the end of a style the press only moves on to the next one and leaves the hair alone. With
  // 3 haircuts, presses one to three apply 0, 1 and 2, and the fourth changes the style.
  if (*position >= haircuts->Count()) {
    *position = 0;
    currentHairstyle = currentHairstyle == HairManager::Style::Short   ? HairManager::Style::Crazy
                       : currentHairstyle == HairManager::Style::Crazy ? HairManager::Style::Long
                                                                       : HairManager::Style::Short;
    return;
  }
  for (const Ref<Character> character : GetAllCharactersInScene(false)) {
    if (character->FrontHairSpot) character->FrontHairSpot->ChangeHairByIndex(currentHairstyle, *position, true, true);
  }
  ++*position;
}

void QAHelper::ChangeRandomHairStyle(Ref<Character> character) {
  const Ref<HairManager> hair = HairManager::Instance();
  if (!hair || !character->FrontHairSpot) return;
  static constexpr std::array<HairManager::Style, 3> kStyles = {HairManager::Style::Short, HairManager::Style::Long,
                                                                HairManager::Style::Crazy};
  const HairManager::Style style = kStyles.at(Random::Int(0, 3));
  const List<HairManager::Haircut>& haircuts = style == HairManager::Style::Short  ? hair->ShortHaircuts
                                               : style == HairManager::Style::Long ? hair->LongHaircuts
                                                                                   : hair->CrazyHaircuts;
  // An empty style offers no index to draw, so the character keeps its hair.
  if (haircuts.Empty()) return;
  character->FrontHairSpot->ChangeHairByIndex(style, Random::Int(0, haircuts.Count()), false, true);
}

// The colour is borrowed from a randomly drawn character template, so only colours that some
// character already has can turn up.
void QAHelper::ChangeRandomHaircolour(Ref<Character> character) {
  const List<Ref<Character>>& originals = GetAllCharacters();
  if (originals.Empty() || !character->FrontHairSpot) return;
  const Ref<Character> original = originals[Random::Int(0, originals.Count())];
  // A template may have no FrontHairSpot set; its children are searched then, inactive ones
  // included.
  const Ref<HairSpot> spot = original->FrontHairSpot
                                 ? original->FrontHairSpot
                                 : original->node()->GetComponentInChildren<HairSpot>(Search::IncludeInactive);
  if (!spot) return;
  character->FrontHairSpot->ChangeColor(spot->CurrentColor, HairSpot::DyeTypeEnum::Real, false, false);
}

Ref<Item> QAHelper::GetRandomItem(ItemType filter) {
  // A copy, because the filtering below would otherwise empty the shared catalogue and break its
  // match with itemGUIDs.
  List<Ref<Item>> matching = GetAllItems();
  matching.RemoveIf([filter](Ref<Item> item) { return !IsItemOfType(*item, filter); });
  return matching.Empty() ? Ref<Item>() : matching[Random::Int(0, matching.Count())];
}

// Draws anew for each character, so they come out different. A kind with no matching item is
// skipped for that character.
void QAHelper::RandomiseCharactersOnScene() {
  for (const Ref<Character> character : GetAllCharactersInScene(false)) {
    ChangeRandomHairStyle(character);
    ChangeRandomHaircolour(character);
    if (const Ref<Item> item = GetRandomItem(ItemType::Mask)) PutMaskOnCharacter(item, character);
    if (const Ref<Item> item = GetRandomItem(ItemType::Hats)) PutHatOnCharacter(item, character);
    if (const Ref<Item> item = GetRandomItem(ItemType::Clothing)) PutClothingOnCharacter(item, character);
  }
}

// Leaves masks as they are, and is what the repeating customization runs.
void QAHelper::RandomiseCharactersOnSceneExceptMask() {
  for (const Ref<Character> character : GetAllCharactersInScene(false)) {
    ChangeRandomHairStyle(character);
    ChangeRandomHaircolour(character);
    if (const Ref<Item> item = GetRandomItem(ItemType::Hats)) PutHatOnCharacter(item, character);
    if (const Ref<Item> item = GetRandomItem(ItemType::Clothing)) PutClothingOnCharacter(item, character);
  }
}

// Works as a switch: the first call starts the timer and the next one stops it. The flag has to
// change together with the routine, since it alone decides which of the two happens.
void QAHelper::RepeatRandomCharacterCustomization() {
  if (OnGoingAutoCustomization) {
    customizationRoutine_.Stop();
    OnGoingAutoCustomization = false;
    return;
  }
  OnGoingAutoCustomization = true;
  customizationRoutine_ = CallRepeatedly(kCustomizationInterval, kCustomizationInterval,
                                         [this] { RandomiseCharactersOnSceneExceptMask(); });
}

// Hangs the scene's movable items on one carrier item and gives that to the first character with a
// free hand. It throws if the scene has no item.
void QAHelper::PutAllItemsOnOneCharacter() {
  const Ref<Item> carrier = Scenes::Find<Item>();
  if (!carrier) throw std::runtime_error(Scenes::ActiveName() + " has no items in it!");
  carrier->DepthSorting.DetachFromParentDepthSorter();
  List<Ref<Item>> candidates = Scenes::FindAll<Item>();
  // Left out are the carrier itself, items that may not travel with a character, items inside
  // another item, which move along with it, and items that have a character among their children.
  candidates.RemoveIf([carrier](Ref<Item> item) {
    if (item == carrier || !item->IsTransferableBetweenLocationsThroughCharacter()) return true;
    const Ref<Node> parent = item->node()->Parent();
    if (parent && parent->GetComponentInParent<Item>()) return true;
    return static_cast<bool>(item->node()->GetComponentInChildren<Character>());
  });
  for (const Ref<Item> item : candidates) {
    item->DepthSorting.DetachFromParentDepthSorter();
    // Each item leaves its old sorter before it joins the carrier's, and is then moved 5 units
    // above the carrier.
    item->DepthSorting.AttachToParentDepthSorter(carrier->node(), false, -1);
    item->node()->SetPosition(carrier->node()->Position() + Vec3(0, kCarriedItemsRise, 0));
  }
  // The first free hand ends the search. If nobody has one, the loaded carrier stays where it is.
  for (const Ref<Character> character : Scenes::FindAll<Character>()) {
    if (!character->HasVacantHand()) continue;
    carrier->DepthSorting.AttachToParentDepthSorter(character->GetVacantHand()->node());
    return;
  }
}

// Empties the node but keeps the node itself; a missing parent is ignored.
void QAHelper::DestroyAllChildrenIn(Ref<Node> parent) {
  if (!parent) return;
  for (const Ref<Node> child : parent->Children()) Destroy(child);
}
