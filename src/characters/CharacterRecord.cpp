/*
 * Carries a character between its live body and its saved record. On the way in, the record
 * decides whether to appear, takes a body from the character pool and fills in health, age and
 * place; the character then takes its look from its avatar and gets dressed. On the way out, the
 * record copies the live values back and settles in which scene the character is kept.
 * User-created characters have a second store, the avatar data, found by the same ID, so changes
 * of hair, hat, mask or clothes are written there as well.
 */
#include "characters/Character.h"
#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterPartHelper.h"
#include "characters/CharacterPool.h"
#include "characters/ClothingSpot.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "creator/AvatarFeatureSet.h"
#include "creator/AvatarSerializationManager.h"
#include "creator/SideWalkCharacterFloor.h"
#include "frame/Extensions.h"
#include "frame/PlaysetPlugin.h"
#include "frame/SharedTemplateReferences.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "presentation/scenery/Elevator.h"

PERSIST(Character::SerializableCharacter, SidewalkObj::SerializableSidewalkObj, SerializableCharacter,
        serializableHealthComponent, InteractedWithTimeStamp, ShouldSpawnDefaultClothes, Age);

namespace {

/// The sidewalk's record adds no field, but the fields of the records below it must be found through it.
[[maybe_unused]] const TypeInfo& kSidewalkRecordLineage =
    engine::detail::DescribeLineage<SidewalkObj::SerializableSidewalkObj, PlaysetObject::SerializablePlaysetObject>();

// Stands in a record's CurrentScene for a character that is kept on the sidewalk and not in a
// location.
constexpr const char* kSidewalkSceneName = "SideWalk";

AvatarSerializationManager& Avatars() { return AvatarSerializationManager::GetSharedInstance(); }

const KeloTemplateReference& DefaultClothes(bool baby) {
  const Ref<SharedTemplateReferences> references = SharedTemplateReferences::GetSharedInstance();
  return baby ? references->DefaultBabyClothesTemplateReference : references->DefaultClothesTemplateReference;
}

// SceneHasElevator is asked first, so the elevator's scene name is looked up only where there is
// an elevator.
bool HasElevatorScene(const std::string& scene) {
  return PlaysetPlugin::SceneHasElevator() && scene == PlaysetPlugin::GetElevatorSceneNameForCurrentScene();
}

}  // namespace

// The character's side of its record: what it reads from the avatar after a load, and writes back to it.

Shared<ComponentContainer::SerializableInternalCC> Character::ConstructSerializableObject() {
  return MakeShared<SerializableCharacter>();
}

// Whoever changes the result has to hand it to SaveAvatarData, as ChangeAvatar and WearAvatar do,
// or the change is not stored.
std::optional<AvatarFeatureSet> Character::GetAvatarSaveData() const {
  return Avatars().GetSaveDataForCharacterID(MySaveState.MyID);
}

/// A made character wears what its avatar says, and gets the clothes, hat and mask that have not been made yet.
void Character::PostLoad() {
  if (IsUserCreated()) {
    if (std::optional<AvatarFeatureSet> avatar = GetAvatarSaveData()) WearAvatar(*avatar);
  }
  // Comes after WearAvatar, which may replace FeatureSet; applied earlier, the helper would show
  // the look from before the load.
  if (CharacterPartHelper) CharacterPartHelper->ApplyFeatureSet(FeatureSet);
  // The body has its drawings only now: meshes collected before had no skin to find.
  hasSetupBodySVGs_ = false;
  TrySetUpBodySVGs();
}

/// The body shows the clothes that the character wears now, which may be others than its look's. A character that
/// comes without any, as everyone does on a first visit, puts on the clothes of its look. Asked once all that was
/// saved has been put back, the worn clothes too.
void Character::WearOwnClothes() {
  if (!MyClothingSpot || !App::IsPlaying()) return;
  // Clothes that came back with the save win: they are only drawn, and the early return keeps a
  // second set from being made.
  if (Ref<Item> worn = MyClothingSpot->WornClothes()) {
    MyClothingSpot->Draw(worn->ClothingComponent);
    return;
  }
  if (!MyClothingSpot->CanRecieveClothes) return;
  // A ClothingID that names no clothes feature falls back on the default clothes, which differ for
  // babies.
  auto feature = CharacterFeatureHub::GetSharedInstance()->GetCharacterFeatureAs<CharacterFeatureClothesAsset>(
      FeatureSet.ClothingID);
  Ref<Item> clothes = SpawnClothes(feature ? feature->TemplateReference : DefaultClothes(IsBaby()));
  SerializableInternalCC::SelectSaveDict(clothes->MySICC(), PlaysetPlugin::CurrentScene(), false, false);
}

// Each piece made here has its ID entered in the avatar, and the avatar is stored once at the end.
// Those IDs tie the pieces to the avatar, so a new kind of piece must enter its own and set
// spawned too. If clothes, hat and mask were all made before, spawned stays false and nothing is
// written.
void Character::WearAvatar(AvatarFeatureSet avatar) {
  FeatureSet = avatar.GetCharacterFeatureSet();
  const Ref<CharacterFeatureHub> hub = CharacterFeatureHub::GetSharedInstance();
  bool spawned = false;
  if (!avatar.HasInstantiatedClothes() && MyClothingSpot) {
    auto feature = hub->GetCharacterFeatureAs<CharacterFeatureClothesAsset>(FeatureSet.ClothingID);
    Ref<Item> clothes = SpawnClothes(feature ? feature->TemplateReference : DefaultClothes(IsBaby()));
    avatar.InstantiatedClothesID = clothes->MySaveState.MyID;
    SerializableInternalCC::SelectSaveDict(clothes->MySICC(), PlaysetPlugin::CurrentScene(), false, false);
    spawned = true;
  }
  if (!avatar.HasInstantiatedHat() && HatSpot) {
    // There is no default as there is for clothes: a HatID that is no item feature leaves the head
    // bare and the avatar unchanged. The mask below works the same way.
    if (auto feature = hub->GetCharacterFeatureAs<CharacterFeatureItemAsset>(FeatureSet.HatID)) {
      avatar.InstantiatedHatID = SpawnWorn(feature->TemplateReference, HatSpot)->MySaveState.MyID;
      spawned = true;
    }
  }
  if (!avatar.HasInstantiatedMask() && MaskSpot) {
    if (auto feature = hub->GetCharacterFeatureAs<CharacterFeatureItemAsset>(FeatureSet.MaskID)) {
      avatar.InstantiatedMaskID = SpawnWorn(feature->TemplateReference, MaskSpot)->MySaveState.MyID;
      spawned = true;
    }
  }
  if (spawned) Avatars().SaveAvatarData(avatar, false);
}

// Makes a new item from the template and hangs it on the spot. The template's top node must carry
// an Item. The ID is not recorded here; that is left to the caller.
Ref<Item> Character::SpawnWorn(const KeloTemplateReference& reference, Ref<ComponentContainer> spot) {
  Ref<Node> node = VimoExtensions::SpawnUnique(reference.GetTemplate(), reference.KeloTemplateGUID);
  auto item = node->GetComponent<Item>();
  item->StartWrappedTemplateReference = {};
  // Dressing is not play: the character keeps its place among those played with most recently.
  const double playedWith = InteractedWithTimeStamp;
  item->DepthSorting.AttachToParentDepthSorter(spot->transform());
  InteractedWithTimeStamp = playedWith;
  return item;
}

// Needs a clothing spot, which WearOwnClothes and WearAvatar both check for before they call it.
Ref<Item> Character::SpawnClothes(const KeloTemplateReference& reference) {
  Ref<Item> clothes = SpawnWorn(reference, MyClothingSpot);
  clothes->ClothingComponent.IsWorn = true;
  return clothes;
}

// Reads the avatar, lets the caller change it and stores it again. For a character that is not
// user-created, or has no avatar data, the change is not even called, so it should do nothing that
// others depend on. It runs before this method returns, which is why the callers may capture their
// arguments by reference.
void Character::ChangeAvatar(const std::function<void(AvatarFeatureSet&)>& change) {
  if (!IsUserCreated()) return;
  std::optional<AvatarFeatureSet> avatar = GetAvatarSaveData();
  if (!avatar) return;
  change(*avatar);
  Avatars().SaveAvatarData(*avatar, false);
}

void Character::UpdateCurrentHairID(Ref<CharacterFeatureHairAsset> hair) {
  // No hair is stored as 0, whereas no hat or mask is stored as -1.
  ChangeAvatar([&](AvatarFeatureSet& avatar) { avatar.SetCurrentHairID(hair ? hair->ID : 0); });
}

void Character::UpdateCurrentHairColor(Color color) {
  ChangeAvatar([&](AvatarFeatureSet& avatar) { avatar.SetCurrentHairColor(Color32(color)); });
}

void Character::UpdateCurrentHatID(Ref<Item> hat) {
  ChangeAvatar([&](AvatarFeatureSet& avatar) { avatar.SetCurrentHatID(GetItemAssetID(hat)); });
}

void Character::UpdateCurrentMaskID(Ref<Item> mask) {
  ChangeAvatar([&](AvatarFeatureSet& avatar) { avatar.SetCurrentMaskID(GetItemAssetID(mask)); });
}

/// Clothes that are no feature leave the avatar as it is.
void Character::UpdateCurrentClothesID(Ref<Item> clothes) {
  // Null clothes end here as well, so undressing keeps the last clothes in the avatar, while
  // taking off a hat or mask stores -1.
  if (!IsUserCreated() || !clothes || !GetAvatarSaveData()) return;
  auto feature = CharacterFeatureHub::GetSharedInstance()->GetCharacterFeatureClothes(clothes->GetTemplatePath());
  if (!feature) return;
  ChangeAvatar([&](AvatarFeatureSet& avatar) { avatar.SetCurrentClothesID(feature->ID); });
}

// Gives -1 both for no item and for an item the hub does not know, so the avatar cannot tell the
// two apart. The lookup goes by template path, so two items of one template give the same ID.
int Character::GetItemAssetID(Ref<Item> item) {
  if (!item) return -1;
  auto feature = CharacterFeatureHub::GetSharedInstance()->GetCharacterFeatureItem(item->GetTemplatePath());
  return feature ? feature->ID : -1;
}

// The record.

Shared<ComponentContainer::SerializableInternalCC> Character::SerializableCharacter::Clone(Record target) const {
  // Copies the fields of this level, then passes the same copy down so that the base adds its own.
  auto copy = GetObjAsType<SerializableCharacter>(target);
  copy->serializableHealthComponent = serializableHealthComponent;
  copy->InteractedWithTimeStamp = InteractedWithTimeStamp;
  copy->Age = Age;
  return SerializableSidewalkObj::Clone(copy);
}

/// A body that waits in the pool shows nobody, and so saves nothing.
void Character::SerializableCharacter::Save() {
  auto& character = Live<Character>();
  // The parent tells a waiting body from one in play. Returning here skips the base's Save too, so
  // the record keeps what it last held.
  if (App::IsPlaying() && CharacterPool::HasInstance() &&
      character.transform()->Parent() == CharacterPool::Instance()->CharacterTransform)
    return;
  serializableHealthComponent.Save(character.Health);
  InteractedWithTimeStamp = character.InteractedWithTimeStamp;
  Age = character.FeatureSet.Age;
  SerializableSidewalkObj::Save();
}

void Character::SerializableCharacter::Load() {
  const auto character = MyCC.As<Character>();
  if (!character) throw Fault(Extensions::HierarchyName(MyCC->transform()) + " is not a character!");
  // None means that the record holds no age yet. It takes the body's, so that the test for a baby
  // below has an age to go by.
  if (Age == AgeSetting::None) Age = character->FeatureSet.Age;
  serializableHealthComponent.Load(character->Health);
  character->InteractedWithTimeStamp = InteractedWithTimeStamp;

  bool onSidewalk = !IsInOpenElevator();
  // A baby whose carrier is in play stays with the carrier and is not put on the sidewalk by
  // itself.
  if (Age == AgeSetting::Baby && parentID && IsCarriedByCharacter()) onSidewalk = false;
  VimoSerialization::Instance()->AddToLoadedCharacters(character);
  // A record kept under "SideWalk" differs from the location's name, so its character goes to the
  // floor if there is one. A record kept under the location's own name stays where it was saved.
  if (onSidewalk && serializableSaveState.CurrentScene != PlaysetPlugin::CurrentSceneName() &&
      SideWalkCharacterFloor::Instance()) {
    MoveToSidewalk(*character);
  } else {
    // Checked first, so that a body loaded again is not listed twice for replacement.
    if (!CharacterPool::CharactersAvailableForReplace.Contains(character))
      CharacterPool::CharactersAvailableForReplace.Add(character);
    // Both branches set this flag, since a value from an earlier load could otherwise remain when
    // the base's Load runs at the end.
    ParentSetByDerivedClass = false;
  }

  const Ref<ClothingSpot> spot = character->MyClothingSpot;
  // Unlike the clothes that WearAvatar makes, these are neither entered in the avatar nor saved.
  if (ShouldSpawnDefaultClothes && spot && spot->CanRecieveClothes) {
    const KeloTemplateReference& reference = DefaultClothes(character->IsBaby());
    auto clothes =
        VimoExtensions::SpawnUnique(reference.GetTemplate(), reference.KeloTemplateGUID)->GetComponent<Item>();
    clothes->ClothingComponent.IsWorn = true;
    clothes->DepthSorting.AttachToParentDepthSorter(spot->transform());
    // Nothing of them is saved, not even the containers within them, which no record would hold.
    for (Ref<ComponentContainer> part : clothes->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive))
      part->MySaveState.ignoreSerialize = true;
  }
  // The flag is part of the record, so it is cleared once used; left set, it would bring another
  // set of clothes with the next load.
  ShouldSpawnDefaultClothes = false;
  SerializableSidewalkObj::Load();
}

// The floor must exist, which Load checks before it calls this. The character is hung on the floor
// first and is then given its position there.
void Character::SerializableCharacter::MoveToSidewalk(Character& character) {
  const Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  character.DepthSorting.AttachToParentDepthSorter(floor->transform());
  ParentSetByDerivedClass = true;
  floor->AddSidewalkObjAndFillPosition(&character, false);
  VimoSerialization::Instance()->AddToLoadedSidewalkObjs(&character);
}

// Matches only the elevator scene that belongs to the current scene.
bool Character::SerializableCharacter::IsInOpenElevator() const {
  return HasElevatorScene(serializableSaveState.CurrentScene);
}

/// A baby on the arm of a character in play.
bool Character::SerializableCharacter::IsCarriedByCharacter() const {
  // The record must have a parentID; Load tests that first. A carrier that is not in play yet
  // counts as none, so it has to be there before its baby is loaded.
  const Ref<ComponentContainer> parent = VimoSerialization::Instance()->ComponentContainersInPlay.GetOr(*parentID);
  return parent && parent->GetComponentInParent<Character>(Search::IncludeInactive);
}

bool Character::SerializableCharacter::ShouldSpawn() {
  // The first test that applies decides. A record listed as replaced and a user-created character
  // without avatar data are refused before any scene is compared.
  if (CharacterPool::HasInstance() && std::ranges::any_of(CharacterPool::Instance()->ReplacedSICCs,
                                                          [&](const auto& replaced) { return replaced.Get() == this; }))
    return false;
  if (IsUserCreatedWithoutSaveData()) return false;
  // A held character depends on its holder alone: even if its own scene is the current one, it
  // stays away while the holder is not in play.
  if (HoldingCharacter) return VimoSerialization::Instance()->ComponentContainersInPlay.Contains(*HoldingCharacter);
  if (serializableSaveState.CurrentScene == PlaysetPlugin::CurrentSceneName()) return true;
  if (IsInOpenElevator()) return true;
  return SerializableSidewalkObj::ShouldSpawn();
}

Ref<Node> Character::SerializableCharacter::SpawnInstance() {
  std::string path = serializableSaveState.GetTemplatePath();
  // The avatar's age outranks the saved template, so a character whose avatar has become a baby
  // gets a baby's body even if the record still names another template.
  if (std::optional<AgeSetting> age = AvatarAge()) path = CharacterPool::GetTemplatePathForAge(*age);
  if (path.empty()) throw Fault("prefabpath is null for " + ID().ToString());
  Ref<Node> spawned = CharacterPool::Instance()->GetCharacter(path);
  auto character = spawned->GetComponent<Character>();
  character->StartCountedRoutine(character->TryStartInWater());
  return spawned;
}

// Empty both for a character that is not user-created and for one without avatar data; callers
// then go by the saved template.
std::optional<AgeSetting> Character::SerializableCharacter::AvatarAge() const {
  if (!IsUserCreated()) return std::nullopt;
  std::optional<AvatarFeatureSet> avatar = Avatars().GetSaveDataForCharacterID(ID());
  return avatar ? std::optional(avatar->GetCharacterFeatureSet().Age) : std::nullopt;
}

// Prefers the avatar to the template just as SpawnInstance does, so the silhouette's age agrees
// with the body that would be spawned.
AgeSetting Character::SerializableCharacter::GetSilhouetteAge() const {
  if (std::optional<AgeSetting> age = AvatarAge()) return *age;
  return CharacterPool::Instance()->GetPooledCharacter(serializableSaveState.GetTemplatePath()).FeatureSet.Age;
}

bool Character::SerializableCharacter::IsUserCreatedWithoutSaveData() const {
  return IsUserCreated() && !Avatars().HasSaveDataForCharacter(ID());
}

/// Decides, once in each save, in which scene the character is kept: where it stands, with whoever carries it, or on
/// the sidewalk. What it carries goes with it.
void Character::SerializableCharacter::UpdateSceneAndSideWalkCategory() {
  // The flag is set before the choice because a second run could choose differently: ChooseScene
  // uses up HasBeenReplaced, so a replaced character would no longer be sent to the sidewalk. A
  // carrier may already have been updated through its baby when its own turn comes.
  if (HasUpdatedSceneAndSidewalkCategory) return;
  HasUpdatedSceneAndSidewalkCategory = true;
  ChooseScene(Live<Character>());
  StampChildren(MyCC->transform(), false);
}

// Works on the live character's MySaveState. The order of the cases matters: replaced first, then
// a carried baby, then the sidewalk floor, the elevator, and last the active scene.
void Character::SerializableCharacter::ChooseScene(Character& character) {
  std::string& scene = character.MySaveState.CurrentScene;
  auto toSidewalk = [&] {
    if (scene == kSidewalkSceneName) return;
    // On moving to the sidewalk the saved parents are dropped, since they belong to the place it
    // leaves. A character already kept there returns above and keeps its parents.
    NullifyParentIDs();
    scene = kSidewalkSceneName;
  };
  // Reads the mark and clears it in one step, so one replacement counts for one save.
  if (std::exchange(character.HasBeenReplaced, false)) return toSidewalk();

  const Ref<Node> parent = character.transform()->Parent();
  // The search starts at the parent, because from the character's own node it would find the
  // character itself.
  const Ref<Character> carrier = parent ? parent->GetComponentInParent<Character>(Search::IncludeInactive) : nullptr;
  if (character.IsBaby() && carrier) {
    // The carrier has to choose first, or the baby would copy a scene that is about to change. If
    // the carrier moves to "SideWalk", the baby is kept there with it.
    if (carrier->MySICC()) carrier->MySICC()->UpdateSceneAndSideWalkCategory();
    scene = carrier->MySaveState.CurrentScene;
    return;
  }
  const std::string& active = PlaysetPlugin::CurrentSceneName();
  const bool onFloor =
      static_cast<bool>(character.GetComponentInParent<SideWalkCharacterFloor>(Search::IncludeInactive));
  // A character on the floor whose scene is some other location fits no case here, unless it is
  // also inside an elevator, and so keeps that scene.
  if ((scene == active || scene == kSidewalkSceneName || HasElevatorScene(scene)) && onFloor) return toSidewalk();
  if (character.GetComponentInParent<Elevator>(Search::IncludeInactive)) {
    scene = PlaysetPlugin::GetElevatorSceneNameForCurrentScene();
  } else if (!onFloor) {
    scene = active;
  }
}

/// For the location's reset: the character, and what it carries, go back to where the shipped state has them.
void Character::SerializableCharacter::MoveBackToOrigin() {
  const Shared<PlaysetScene>& sidewalk = PlaysetScene::SidewalkScene();
  StateDict& active = sidewalk->GetOrPopulateActiveStateDict();
  auto origin = sidewalk->GetOrPopulateOriginalStateDict().GetOr(ID()).As<SerializableBaseCC>();
  // Without an original the method stops before it has changed anything.
  if (!origin) {
    Log::Error("{} has no original state to go back to", ID());
    return;
  }
  const std::string& originalScene = ID().OriginalScene;
  serializableSaveState.CurrentScene = originalScene;
  xLocalPos = origin->xLocalPos;
  yLocalPos = origin->yLocalPos;
  zRot = origin->zRot;
  // All parents are cleared before the original ones return, so a parent gained in play does not
  // remain where the original had none.
  NullifyParentIDs();
  if (origin->parentID) parentID = origin->parentID;
  if (origin->parentBaseID) parentBaseID = origin->parentBaseID;
  // These are the things carried now, from the hierarchy and from the depth sorter. Only their
  // scene is set back here, not their position, and an ID without an active record is skipped.
  List<IDcomponent> carried = Hierarchy;
  carried.AddRange(SerializableDepthSort.AttachedBases);
  for (const IDcomponent& id : carried) {
    if (const Shared<SaveRecord> record = active.GetOr(id)) record->serializableSaveState.CurrentScene = originalScene;
  }
}
