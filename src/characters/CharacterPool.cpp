/*
 * Keeps a fixed stock of character bodies and lends them out, instead of building and destroying
 * them as characters come and go. OnCreate builds and parks the bodies; GetCharacter takes a
 * parked one, as it is or reshaped by Morph, and ReturnCharacter empties, resets and parks it
 * again. A parked body is in the time stamp list, and also in the name table if it can be taken as
 * it is, so the two must be changed together. LoadPoolCharacters has to fill the path registry
 * before a template can be looked up. Saved items that leave with a character go to a cache by id.
 */
#include "characters/CharacterPool.h"

#include "behaviours/AutoKillParticleSystem.h"
#include "behaviours/TemporaryFlyingObject.h"
#include "characters/Character.h"
#include "characters/ClothesPool.h"
#include "characters/FaceAnimator.h"
#include "characters/HairSpot.h"
#include "characters/Hand.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "creator/SideWalkCharacterFloor.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/PlaysetPlugin.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "persistence/StateDict.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE_ENUM(AgeSetting, None, Baby, Kid, Adult, Old);
DESCRIBE(CharacterPool, CountedBehaviour, CharacterBlueprint, CharacterPoolCache);

namespace {

constexpr double kFreshBody = -1;  ///< The time stamp of a body that has shown nobody yet.

/// The record stays in the save; the object no longer speaks for it.
void CutCharacterRecordLink(Ref<ComponentContainer> container) {
  // The link runs both ways, so both ends are cleared: the record must not point at an object that
  // may soon be somebody else, and the object must not hold on to the old record.
  if (const auto& record = container->MySICC()) record->MyCC = nullptr;
  container->SetMySICC(nullptr);
}

void UnparentAndDestroyLeftover(Ref<Node> node) {
  // Taken from its parent first, so that the loop in EmptyHierarchy sees the child gone without
  // depending on when the node is really destroyed.
  node->SetParent({});
  Destroy(node);
}

void MarkDestroyedBySidewalk(Ref<Node> root, bool destroyed) {
  for (Ref<ComponentContainer> container : root->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive))
    container->DestroyedBySidewalk = destroyed;
}

bool PoolIsInLocation() {
  const Shared<PlaysetScene> scene = PlaysetPlugin::CurrentScene();
  return scene && scene->IsLocation();
}

bool LeftoverOfCharacter(Ref<Node> node) {
  // Goes by the base object, so a sound or effect whose base object is an item gives false and
  // stays with that item.
  return static_cast<bool>(ComponentContainer::GetBaseObjectForTransform(node).As<Character>());
}

void StopWalkingSounds(Ref<Character> character) {
  if (!ResourcePackageGeneral::IsPresent()) return;
  const auto general = ResourcePackageGeneral::Instance();
  // Goes over a copy of the active list, so that a stop which takes a request out of the original
  // does not upset the loop.
  for (Ref<AudioParams> request : List(AudioParams::AllActiveParams)) {
    const Ref<SoundClip> clip = request ? request->Clip() : nullptr;
    if (request->Emitter == character->node() &&
        (clip == general->Sfx_CharacterWalkFast || clip == general->Sfx_CharacterWalkSlow))
      AudioManager::Stop(request);
  }
}

}  // namespace

Ref<CharacterPool> CharacterPool::Instance() {
  // Outside play a missing instance gives an empty reference instead, which is why
  // LoadPoolCharacters and SpawnPoolItems still test what they get.
  if (!instance_ && App::IsPlaying())
    throw Fault("CharacterPool's instance has not been set! Add a PoolObjectInstantiator to your startscreen!");
  return instance_;
}

// With 35 characters in the scene there is room for one more, with 36 there is none. GetCharacter
// can still serve a request then, but by taking the body of somebody in the location.
bool CharacterPool::SpaceForMoreCharacters() { return Character::AllInScene.Count() < MAX_CHARACTER_AMOUNT; }

void CharacterPool::LoadPoolCharacters(bool force) {
  Ref<CharacterPool> pool = Instance();
  // A filled registry is left alone unless the load is forced. A forced load writes its entries
  // over the old ones without emptying the table first.
  if (!pool || (!pool->poolRegistry_.Empty() && !force)) return;
  if (!pool->CharacterPoolCache)
    pool->CharacterPoolCache = Assets::Load<::CharacterPoolCache>(::CharacterPoolCache::RESOURCE_PATH);
  if (!pool->CharacterPoolCache) return;
  const List<PooledCharacter>& entries = pool->CharacterPoolCache->PooledCharacters;
  // The registry holds indices, not copies, so the order of the cache's list must not change while
  // the registry is in use.
  for (int index = 0; index < entries.Count(); ++index) pool->poolRegistry_.Set(entries[index].TemplatePath, index);
}

// The paths serve as keys into the registry, so they must equal the template paths in the cache to
// the letter.
std::string CharacterPool::GetTemplatePathForAge(AgeSetting age) {
  switch (age) {
    case AgeSetting::Baby: return "Assets/Characters/CharacterCreator/UserCreatedBaby.prefab";
    case AgeSetting::Kid: return "Assets/Characters/CharacterCreator/UserCreatedKid.prefab";
    case AgeSetting::Adult: return "Assets/Characters/CharacterCreator/UserCreatedAdult.prefab";
    case AgeSetting::Old: return "Assets/Characters/CharacterCreator/UserCreatedOld.prefab";
    default: return {};
  }
}

const PooledCharacter& CharacterPool::GetPooledCharacter(const std::string& templatePath) const {
  const int* index = poolRegistry_.Find(templatePath);
  if (!index) throw Fault("character at " + templatePath + " is missing pool version of itself!");
  // The caller gets a reference into the cache's own list, which holds only as long as that list
  // is left unchanged.
  return CharacterPoolCache->PooledCharacters[*index];
}

void CharacterPool::OnCreate() {
  // A second pool removes itself before it has made any holders or bodies, and the first one stays
  // the instance.
  if (instance_ && instance_ != this) {
    Destroy(node());
    return;
  }
  CharacterTransform = Node::Create("Characters", node());
  // An inactive holder switches off whatever is put under it, so parking is a change of parent and
  // the body's own active flag can stay as it is.
  CharacterTransform->SetActive(false);
  ItemTransform = Node::Create("Items", node());
  ItemTransform->SetActive(false);
  instance_ = this;
  node()->KeepAcrossScenes();
  // The whole stock is built here. From then on bodies move between the vacancy list and the
  // scene, and no more are made.
  for (int i = 0; i < MAX_CHARACTER_AMOUNT; ++i) CreateBody();
}

/// A body is made awake, beside the holder, so that it is whole before it is first reshaped.
void CharacterPool::CreateBody() {
  Ref<Character> body = Instantiate(CharacterBlueprint, node());
  body->node()->Name = DEFAULT_CHARACTER_NAME;
  for (Ref<ComponentContainer> saved : body->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive))
    saved->MySaveState.ignoreSerialize = false;
  // Recorded while the body is still as built. Morph pairs nodes with template entries by index,
  // so a thing that is attached during play must not shift the numbering.
  bodyNodes_.Add(body, body->node()->Subtree(Search::IncludeInactive));
  body->transform()->SetParent(CharacterTransform);
  body->VacancyListNode.size = kFreshBody;
  // A plain Add will do, because all new bodies have the same stamp. Returned ones go in by
  // SortAdd.
  characterPoolByTimeStamp_.Add(body->VacancyListNode);
}

/// A body that still shows the character is taken as it is; any other is reshaped.
Ref<Node> CharacterPool::GetCharacter(const std::string& templatePath) {
  // The key is the name that Morph gave the node and under which Park filed the body. A hit means
  // that the shape is still right, so its states and poses are reset and the template is not
  // loaded again.
  if (Ref<Character> body = characterPoolByKey_.GetOr(PooledCharacter::NameForPath(templatePath))) {
    // The body leaves both the name table and the vacancy list before it is used, or it could be
    // handed out a second time.
    Forget(body);
    characterPoolByTimeStamp_.Remove(body->VacancyListNode);
    Character::AllInScene.Add(body);
    body->SetSleepBubble(false);
    body->ResetStates();
    body->ResetArmAndLegAnimations();
    Unpark(body);
    body->ForceWakeUp();  // Parked, its spots never heard it wake.
    if (body->TouchParser) body->TouchParser->TouchBusy = false;
    if (body->FrontHairSpot) body->FrontHairSpot->Setup(body);
    body->DepthSorting.CalculateBaseThickness();
    return body->node();
  }
  // Looked up before a body is taken, so that an unknown template throws while the vacant bodies
  // are still untouched.
  const PooledCharacter& pooled = GetPooledCharacter(templatePath);
  Ref<Character> body = TakeVacantBody(templatePath);
  Morph(body, pooled);
  Character::AllInScene.Add(body);
  if (body->TouchParser) body->TouchParser->TouchBusy = false;
  if (body->FrontHairSpot) body->FrontHairSpot->Setup(body);
  return body->node();
}

/// Fresh bodies go first, then the one that was played with longest ago.
Ref<Character> CharacterPool::TakeVacantBody(const std::string& templatePath) {
  // This parks the body of the character that is replaced, so the list has a last node again for
  // the next line. If nobody can be replaced, it throws.
  if (!characterPoolByTimeStamp_.LastNode) ReplaceLeastRecentCharacter(templatePath);
  Ref<Character> body = characterPoolByTimeStamp_.LastNode->value;
  // The body may still be filed under the character it showed last. That entry has to go before
  // Morph renames the node, since Forget searches by the current name.
  Forget(body);
  characterPoolByTimeStamp_.Remove(body->VacancyListNode);
  return body;
}

/// Every body is in the scene: the character in the location that was played with longest ago gives its body up.
void CharacterPool::ReplaceLeastRecentCharacter(const std::string& templatePath) {
  Ref<Character> oldest;
  for (Ref<Character> candidate : CharactersAvailableForReplace) {
    // Of equal stamps the later candidate wins: with 8, 3 and 3 the third one is taken. Empty
    // references are passed over.
    if (candidate && (!oldest || candidate->InteractedWithTimeStamp <= oldest->InteractedWithTimeStamp))
      oldest = candidate;
  }
  if (!oldest)
    throw Fault("CharacterPool couldn't find a character for " + templatePath +
                " to replace! This is probably because the Sidewalk contains more characters than allowed, ISN'T THAT "
                "SO?");
  oldest->HasBeenReplaced = true;
  // A save is asked for here, but ReturnCharacter drops it when the current scene is not a
  // location. Park also takes the character out of the list searched above, so this must stay
  // outside the loop.
  ReturnCharacter(oldest, true, true);
  for (Ref<Character> character : Character::AllInScene) character->DepthSorting.CalculateBaseThickness();
}

void CharacterPool::ForgetLook(Ref<Character> body) {
  // Comes before the new name, because Forget finds the entry by the name that the node has now.
  Forget(body);
  body->node()->Name = DEFAULT_CHARACTER_NAME;  // A vacant body, as a fresh one is.
  body->MySaveState.MyID.Clear();
}

void CharacterPool::Forget(Ref<Character> body) {
  const std::string& name = body->node()->Name;
  // Two bodies can show the same character, and the table then points at the one parked last. The
  // comparison keeps the other from removing an entry that is not its own.
  if (characterPoolByKey_.GetOr(name) == body) characterPoolByKey_.Remove(name);
}

void CharacterPool::Unpark(Ref<Character> body) {
  // A body that already has some other parent is left where it is.
  if (body->transform()->Parent() == CharacterTransform) body->transform()->SetParent({});
}

void CharacterPool::Morph(Ref<Character> body, const PooledCharacter& pooled) {
  const List<Ref<Node>>& nodes = bodyNodes_[body];
  // A mismatch is logged but does not stop the change: with 40 entries and 38 nodes, the first 38
  // are applied and the last two are skipped.
  if (nodes.Count() != pooled.AllChildren.Count())
    Log::Error("The pooled character {} has {} nodes, and its body {}", pooled.Name, pooled.AllChildren.Count(),
               nodes.Count());
  for (int i = 0; i < std::min(nodes.Count(), pooled.AllChildren.Count()); ++i) {
    pooled.AllChildren[i].LoadTransformValues(nodes[i]);
    nodes[i]->SetActive(pooled.AllChildren[i].Enabled);
  }
  pooled.LoadLook(nodes, true);

  // The body no longer shows whoever it showed before: it is nobody until a record gives it its character's id.
  body->MySaveState.MyID.Clear();
  body->SkinColor = pooled.SkinColor;
  body->BlinkBehaviour.BlinkLength = pooled.BlinkLength;
  body->ReplaceCharacter(pooled);
  body->SetSleepBubble(false);
  body->ResetStates();
  // The name is also the key by which Park files the body and GetCharacter finds it again, so it
  // must be set before the body is next returned.
  body->node()->Name = pooled.Name;
  body->MySaveState.SideWalkCategory = pooled.SidewalkCategory;
  body->ResetArmAndLegAnimations();
  // The body leaves the inactive holder only after its shape, look and name are in place, so it
  // does not appear half changed.
  Unpark(body);
  body->ForceWakeUp();
  body->DepthSorting.CalculateBaseThickness();
}

void CharacterPool::ReturnAllCharacters(bool save) {
  // The last entry is read anew in each round, because returning a character also returns those it
  // carries and can shorten the list by more than one. The loop ends because Park takes each
  // returned character off the list.
  while (!Character::AllInScene.Empty()) {
    const Ref<Character> last = Character::AllInScene.Last();
    if (last) {
      ReturnCharacter(last, false, save);
    } else {
      Character::AllInScene.RemoveAt(Character::AllInScene.Count() - 1);  // Destroyed, so it has no body to give.
    }
  }
}

// The order matters: the save must see what the character holds, then the hierarchy is emptied and
// the body reset, and only a bare body is parked.
void CharacterPool::ReturnCharacter(Ref<Character> character, bool isBeingReplaced, bool save) {
  save = save && PoolIsInLocation();
  // Read before the release and the resets below, so that nothing they do can change the body's
  // place in the queue.
  const double timeStamp = character->InteractedWithTimeStamp;
  if (character->TouchParser) character->TouchParser->ForceRelease();
  if (save) SaveReturned(character, isBeingReplaced);
  // Has to follow the save, which reads the record through this link.
  CutCharacterRecordLink(character);
  character->DetachFromWater(true, true);

  Return leaving{isBeingReplaced, save, {}};
  EmptyHierarchy(character->node(), leaving);
  for (Ref<Item> item : leaving.items) item->DepthSorting.DetachFromParentDepthSorter();
  if (save && !leaving.items.Empty()) StartCountedRoutine(CacheItemsAtEndOfFrame(leaving.items));
  for (Ref<SoundSource> source : character->GetComponentsInChildren<SoundSource>(Search::IncludeInactive)) {
    // A source on the character's own node loses just the component, since destroying that node
    // would destroy the body. Elsewhere the whole node goes.
    if (source->node() == character->node()) {
      Destroy(source);
    } else {
      Destroy(source->node());
    }
  }

  character->Health.ResetCharacterChanges();
  character->IsOnSideWalk = false;
  character->WalkingComponent.IsWalking = false;
  character->WalkingComponent.IsStartScreenSwimming = false;
  character->SittingOnToilet = false;
  if (character->FaceAnimator) character->FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, false, true);
  character->BlinkBehaviour.Active = true;
  if (character->SleepParticles) character->SleepParticles->Stop();
  character->SetSleepBubble(false);
  if (character->MaskSpot) character->MaskSpot->Reset();
  if (character->HatSpot) character->HatSpot->Reset();
  if (character->FrontHairSpot) character->FrontHairSpot->Reset();
  for (Ref<Hand> hand : {character->LeftHand, character->RightHand}) {
    if (hand && hand->CurrentObject) hand->RemoveItem(hand->CurrentObject);
  }
  character->ResetFloatRotationMultiplier();

  if (Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance()) floor->RemoveSidewalkObj(character);
  character->DepthSorting.DetachFromParentDepthSorter();
  StopWalkingSounds(character);
  // Comes last, because from here on the body counts as vacant and can be given to the next
  // request.
  Park(character, timeStamp);
}

void CharacterPool::SaveReturned(Ref<Character> character, bool isBeingReplaced) {
  VimoSerialization::Instance()->SaveCC(character);
  // The record of a replaced character drops its parent ids and its holder before it joins the
  // list, so it no longer refers to the place that the character gave up.
  if (isBeingReplaced) {
    if (auto record = character->MySICC().As<PlaysetObject::SerializablePlaysetObject>()) {
      record->NullifyParentIDs();
      record->HoldingCharacter.reset();
      ReplacedSICCs.Add(record);
    }
  }
  VimoSerialization::RemoveCC(character);
}

/// Back under the holder, findable by name unless it was made in the creator.
void CharacterPool::Park(Ref<Character> body, double timeStamp) {
  body->transform()->SetParent(CharacterTransform);
  body->transform()->SetLocalPosition({});
  // A body from the creator still joins the vacancy list below, but as it cannot be found by name,
  // its next use goes through Morph.
  if (!body->IsUserCreated()) characterPoolByKey_.Set(body->node()->Name, body);
  body->VacancyListNode.size = timeStamp;
  // The smallest stamp is kept last: of 40, 12 and -1, the fresh body is reused first, then 12,
  // then 40.
  characterPoolByTimeStamp_.SortAdd(body->VacancyListNode);
  Character::AllInScene.Remove(body);
  CharactersAvailableForReplace.Remove(body);
}

/// A child that leaves the node is not counted: the next one takes its index.
void CharacterPool::EmptyHierarchy(Ref<Node> parent, Return& leaving) {
  // With children A, B and C, taking A away moves B to index 0, so the index stays at 0; had A
  // remained, it would go to 1. The walk goes deeper through containers alone, by way of
  // EmptyContainer. Another child that stays is stepped over together with what is below it.
  for (int index = 0; index < parent->ChildCount();) {
    Ref<Node> child = parent->Child(index);
    if (child->GetComponent<AutoKillParticleSystem>()) {
      UnparentAndDestroyLeftover(child);
      continue;
    }
    if (Ref<ComponentContainer> container = child->GetComponent<ComponentContainer>()) {
      EmptyContainer(container, leaving);
    } else if (child->Name.find("3D audio") != std::string::npos && LeftoverOfCharacter(child)) {
      child->SetParent({});  // The audio manager's pool owns it.
    } else if (child->GetComponent<TemporaryFlyingObject>() && LeftoverOfCharacter(child)) {
      UnparentAndDestroyLeftover(child);
    }
    // Moves on only if the same child is still in this place. The first test prevents a read past
    // the end when the last child has just left.
    if (index < parent->ChildCount() && parent->Child(index) == child) ++index;
  }
}

void CharacterPool::EmptyContainer(Ref<ComponentContainer> container, Return& leaving) {
  container->StopCountedRoutines();
  const auto item = container.As<Item>();
  // What is not saved and has no item as its base object is destroyed with everything below it. An
  // unsaved part of an item passes on to the steps below.
  if (!container->IsSaved() && !container->GetBaseObject().As<Item>()) {
    UnparentAndDestroyLeftover(container->node());
    return;
  }
  if (auto nested = container.As<Character>()) {
    // A carried character goes through a whole return of its own, with its own item list and
    // parking, so its children must not be visited again here.
    ReturnCharacter(nested, leaving.isBeingReplaced, leaving.save);
    return;
  }
  if (leaving.save && container->IsSaved()) {
    // Saved while the container is still in place and linked to its record; that link is cut
    // further down.
    VimoSerialization::Instance()->SaveCC(container);
    if (leaving.isBeingReplaced && container->MySICC()) ReplacedSICCs.Add(container->MySICC());
  }
  if (item) {
    // An item leaves in one of three ways: worn clothing goes to the clothes pool, an unsaved item
    // is destroyed, and a saved one is marked and collected for ReturnCharacter to deal with.
    if (item->ClothingComponent.Enabled && item->ClothingComponent.IsWorn) {
      ClothesPool::Instance()->ReturnClothes(item, leaving.save);
    } else if (!item->IsSaved()) {
      UnparentAndDestroyLeftover(item->node());
    } else {
      MarkDestroyedBySidewalk(item->node(), true);
      leaving.items.Add(item);
    }
  }
  if (leaving.save) {
    VimoSerialization::RemoveCC(container);
    CutCharacterRecordLink(container);
  }
  // What an item contains is collected as well. A saved bag with a saved apple in it gives two
  // entries, and CacheItem later puts both directly under the item holder.
  EmptyHierarchy(container->node(), leaving);
}

// The list is taken by value, because the caller's own is gone by the time the routine resumes. An
// item may be destroyed in between, hence the test in the loop.
Routine CharacterPool::CacheItemsAtEndOfFrame(List<Ref<Item>> items) {
  co_await EndOfFrame();
  for (Ref<Item> item : items)
    if (item) CacheItem(item);
}

void CharacterPool::CacheItem(Ref<Item> item) {
  item->transform()->SetParent(ItemTransform);
  // The inactive holder keeps the item out of sight. With its own flag on, it shows again as soon
  // as GetItemFromCache takes it out.
  item->node()->SetActive(true);
  if (item->Animator && item->Animator->State != ItemAnimator::StateEnum::Default)
    item->Animator->Animate(ItemAnimator::StateEnum::Default);
  cachedItemsDict_.Set(item->MySaveState.MyID, item);
  CSTransform::SetLocalXAndY(item->transform(), 0, 0);
}

void CharacterPool::SpawnPoolItems() {
  Ref<CharacterPool> pool = Instance();
  if (!pool || !pool->cachedItemsDict_.Empty()) return;
  Ref<VimoSerialization> saves = VimoSerialization::Instance();
  // Spawning works with the sidewalk's records while this is set. The former choice is put back
  // after the loop, so a return added in between would have to restore it too.
  const auto working = std::exchange(saves->CurrentWorkingCCDict, VimoSerialization::WorkingWithDict::Sidewalk);
  for (const Shared<SaveRecord>& record : PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict().Values()) {
    auto itemRecord = record.As<Item::SerializableItem>();
    // Worn clothing is skipped because it does not belong in this cache: on a return it goes to
    // the clothes pool.
    if (!itemRecord || pool->cachedItemsDict_.Contains(record->ID()) || itemRecord->SerializableClothing.IsWorn)
      continue;
    Ref<Node> spawned = record->SpawnInstance();
    auto item = spawned ? spawned->GetComponent<Item>() : nullptr;
    if (!item) continue;
    item->BindRecord(record);
    item->MySaveState.MyID = record->ID();  // Its record, when it spawns, finds it in the cache by this.
    pool->CacheItem(item);
    // The links are cut on the item and on all containers below it. The id set above is what still
    // ties the cached item to its record.
    for (Ref<ComponentContainer> container :
         spawned->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive))
      CutCharacterRecordLink(container);
  }
  saves->CurrentWorkingCCDict = working;
}

Ref<Node> CharacterPool::GetItemFromCache(const IDcomponent& id) {
  Ref<Item> item = cachedItemsDict_.GetOr(id);
  if (!item) return {};
  // Lifts the mark that was set when the item left play, on the item and on the containers inside
  // it.
  MarkDestroyedBySidewalk(item->node(), false);
  cachedItemsDict_.Remove(id);
  item->transform()->SetParent({});
  return item->node();
}

bool CharacterPool::TryRemoveItemFromCache(const IDcomponent& id) {
  Ref<Item> item = cachedItemsDict_.GetOr(id);
  // Gives false both for an id that is not cached and for an item that a character owns, which
  // stays in the cache.
  if (!item || item->MySaveState.OwnedByCharacter) return false;
  item->node()->SetActive(false);
  item->transform()->SetParent({});
  cachedItemsDict_.Remove(id);
  return true;
}

void CharacterPool::RemoveItemsFromCacheIfNeeded() {
  // Loops over a copy, since TryRemoveItemFromCache takes entries out of the real table.
  for (const auto& [id, item] : Table(cachedItemsDict_)) {
    if (!item || item->MySaveState.OwnedByCharacter) continue;
    MarkDestroyedBySidewalk(item->node(), true);
    TryRemoveItemFromCache(id);
  }
}

void CharacterPool::ClearCache() {
  for (const auto& [id, item] : cachedItemsDict_) {
    if (!item) continue;
    MarkDestroyedBySidewalk(item->node(), true);
    Destroy(item->node());
  }
  // Emptied in one go after the loop, so that the table does not change while it is being walked.
  cachedItemsDict_ = {};
  // Walks the vacant bodies, so characters in the scene keep their name and look.
  for (QuickListNode<Ref<Character>>* each = characterPoolByTimeStamp_.FirstNode; each; each = each->Next) {
    Ref<Character> body = each->value;
    if (body->node()->Name == DEFAULT_CHARACTER_NAME) continue;
    if (CharactersAvailableForReplace.Contains(body))
      Log::Error("A pooled character is in CharactersAvailableForReplace, this seems wrong. character {}",
                 body->node()->Name);
    // The entry is removed before the rename, while the old name can still find it. Without that
    // entry GetCharacter cannot take the body as it is, and the next use reshapes it.
    Forget(body);
    body->node()->Name = DEFAULT_CHARACTER_NAME;
    for (Ref<SvgMeshInterface> svg : body->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive))
      svg->ResetMesh();
  }
}

const List<PooledCharacter::Child>& CharacterPool::GetAgeSpecificTransformData(AgeSetting age) const {
  return GetPooledCharacter(GetTemplatePathForAge(age)).AllChildren;
}

void CharacterPool::ApplyTransformDataForAge(Ref<Node> character, AgeSetting age, int startIndex) const {
  const List<PooledCharacter::Child>& data = GetAgeSpecificTransformData(age);
  const List<Ref<Node>> nodes = character->Subtree(Search::IncludeInactive);
  // Entries and nodes are paired by index, so with unequal counts nothing is applied, where Morph
  // would apply what fits. The nodes are listed as they are now, so a thing attached to the
  // character counts too.
  if (data.Count() != nodes.Count()) {
    Log::Error("The transformdata for age {} of length {} does not match the length of the character hierarchy {}",
               EnumName(age), data.Count(), nodes.Count());
    return;
  }
  // A start index of 3 leaves nodes 0 to 2 as they are.
  for (int i = startIndex; i < nodes.Count(); ++i) {
    data[i].LoadTransformValues(nodes[i]);
    nodes[i]->SetActive(data[i].Enabled);
  }
}

void CharacterPool::ApplyTransformDataForTemplatePath(Ref<Node> character, const std::string& templatePath,
                                                      int startIndex) const {
  if (templatePath.empty()) return ApplyTransformDataForAge(character, AgeSetting::Adult, startIndex);
  // Throws for a path that is not in the registry, before any node has been touched.
  const List<PooledCharacter::Child>& data = GetPooledCharacter(templatePath).AllChildren;
  const List<Ref<Node>> nodes = character->Subtree(Search::IncludeInactive);
  if (data.Count() != nodes.Count()) {
    Log::Error("The transformdata for path {} of length {} does not match the length of the character hierarchy {}",
               templatePath, data.Count(), nodes.Count());
    return;
  }
  for (int i = startIndex; i < nodes.Count(); ++i) {
    data[i].LoadTransformValues(nodes[i]);
    nodes[i]->SetActive(data[i].Enabled);
  }
}
