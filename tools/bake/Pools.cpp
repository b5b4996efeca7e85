/*
 * Writes two documents into the package, one with all characters and one with all clothes, so that
 * each holds in flat form what its templates look like. Every template is loaded through the
 * engine, reduced to a pooled record by one of the `Pool` overloads, and turned into data by the
 * matching `Written`. On the way the templates are checked against each other, and against the
 * feature hub and the shared references. Those two documents have to be in the package before this
 * runs, because a check whose document is absent is passed over in silence.
 */
#include "tools/bake/Pools.h"

#include "characters/Character.h"
#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterPool.h"
#include "characters/ClothesPool.h"
#include "characters/ClothingSpot.h"
#include "characters/PooledCharacter.h"
#include "engine/physics/Collider.h"
#include "frame/SharedTemplateReferences.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "objects/Container.h"
#include "objects/Item.h"

namespace bake {
namespace {

// Copies the character's settings, then the transform of each node in its subtree, inactive ones
// included. A part that the template lacks, such as a skin colour, a clothing spot or a leg
// animator, leaves the record's defaults in place.
PooledCharacter Pool(const std::string& path, Ref<Node> root, const Character& character) {
  PooledCharacter pooled;
  pooled.TemplatePath = path;
  pooled.Name = PooledLook::NameForPath(path);
  pooled.FeatureSet = character.FeatureSet;
  pooled.UseAdultSleepSound = character.UseAdultSleepSound;
  pooled.HasArms = character.HasArms;
  pooled.HasLegs = character.HasLegs;
  pooled.LowersHeadWhenSick = character.LowersHeadWhenSick;
  if (character.FeatureSet.SkinColor.HasValue) pooled.SkinColor = character.FeatureSet.SkinColor.Color;
  pooled.BlinkLength = character.BlinkBehaviour.BlinkLength;
  if (Ref<ClothingSpot> spot = root->GetComponentInChildren<ClothingSpot>(Search::IncludeInactive)) {
    pooled.DontRenderTag = spot->DontRenderTag;
    pooled.CanRecieveClothes = spot->CanRecieveClothes;
  }
  if (Ref<LegAnimator> leg = character.RightLegAnimator) {
    pooled.RightLegSittingPosX = leg->SittingX, pooled.RightLegSittingPosY = leg->SittingY;
    pooled.RightLegSleepPosX = leg->SleepingX, pooled.RightLegSleepPosY = leg->SleepingY;
  }
  if (Ref<LegAnimator> leg = character.LeftLegAnimator) {
    pooled.LeftLegSittingPosX = leg->SittingX, pooled.LeftLegSittingPosY = leg->SittingY;
    pooled.LeftLegSleepPosX = leg->SleepingX, pooled.LeftLegSleepPosY = leg->SleepingY;
  }
  // One list serves both the transforms and SaveLook, so the two go through the same nodes in the
  // same order.
  const List<Ref<Node>> nodes = root->Subtree(Search::IncludeInactive);
  for (Ref<Node> node : nodes) {
    PooledCharacter::Child child;
    child.SaveTransformValues(*node);
    pooled.AllChildren.Add(child);
  }
  pooled.SaveLook(nodes);
  return pooled;
}

/// A drawing's animation that a template defines on the spot has no path, and is written out whole.
Data WrittenAnimation(Ref<MeshAnimationAsset> animation) {
  // A missing animation becomes an empty value and is not skipped, so the animations after it keep
  // their positions in the list.
  if (!animation) return Data();
  if (!animation->ResourcePath().empty()) return animation->ResourcePath();
  return WriteValue(TypeOf<MeshAnimationAsset>(), animation.Get());
}

// Replaces the animation list that ToData made with one in which each entry is a path, a whole
// animation or empty, in the order of the record.
Data WrittenLook(Data data, const PooledLook& pooled) {
  Data::Array animations;
  for (Ref<MeshAnimationAsset> animation : pooled.AllAnimationAssets) animations.push_back(WrittenAnimation(animation));
  data.Set("AllAnimationAssets", animations);
  return data;
}

Data Written(const PooledCharacter& pooled) { return WrittenLook(ToData(pooled), pooled); }

Data Written(const PooledClothes& pooled) {
  Data data = WrittenLook(ToData(pooled), pooled);
  // Clothes also name six animations by the part they belong to, outside the common list, and
  // these need the same treatment as those in WrittenLook.
  const ClothingAnimations& worn = pooled.ClothingAnimations;
  Data animations = data["ClothingAnimations"];
  for (const auto& [field, animation] : {std::pair{"ShirtFrontAnimation", worn.ShirtFrontAnimation},
                                         {"ShirtBackAnimation", worn.ShirtBackAnimation},
                                         {"LeftSleeveAnimation", worn.LeftSleeveAnimation},
                                         {"LeftPantAnimation", worn.LeftPantAnimation},
                                         {"RightSleeveAnimation", worn.RightSleeveAnimation},
                                         {"RightPantAnimation", worn.RightPantAnimation}})
    animations.Set(field, WrittenAnimation(animation));
  data.Set("ClothingAnimations", animations);
  return data;
}

/// Where each node of a hierarchy stands in it, depth first from the root: the shape that a pooled item keeps.
std::vector<std::string> NodePaths(Ref<Node> root) {
  // For a root with a child Body that holds an Arm, the result is ".", "Body", "Body/Arm". The
  // root's own name is left out, so two templates with different names can still compare equal,
  // while a renamed, missing or reordered node below makes them differ.
  std::vector<std::string> paths;
  for (Ref<Node> node : root->Subtree(Search::IncludeInactive)) {
    std::string path;
    for (Ref<Node> step = node; step && step != root; step = step->Parent())
      path = path.empty() ? step->Name : step->Name + "/" + path;
    paths.push_back(path.empty() ? "." : path);
  }
  return paths;
}

// Keeps the look, the animations and the area of the clothes. The area is the box collider of the
// first container; without a container or a collider, the record's default offset and size stay.
PooledClothes Pool(const std::string& path, Ref<Node> root, const Item& item) {
  PooledClothes pooled;
  pooled.TemplatePath = path;
  pooled.Name = PooledLook::NameForPath(path);
  pooled.ForBabies = item.ClothingComponent.ForBabies;
  pooled.ClothingAnimations = item.ClothingComponent.GetClothingAnimations();
  if (!item.MyContainers.Empty()) {
    if (Ref<BoxCollider> box = item.MyContainers.First()->GetComponent<BoxCollider>()) {
      pooled.BoxCollider2dOffset = box->Offset;
      pooled.BoxCollider2dSize = box->Size;
    }
  }
  pooled.SaveLook(root->Subtree(Search::IncludeInactive));
  return pooled;
}

/// The clothes that code spawns must be clothes of the pool, and fit whom they are for.
void CheckDefaultClothes(const Package& package, const std::map<std::string, const PooledClothes*>& byGuid) {
  const std::string file = fmt::format("assets/{}.json", "Data/SharedPrefabReferences");
  if (!package.Has(file)) return;
  // `Has` is also true for a file that was put as plain bytes, but `Document` throws for it: the
  // references must come from PutDocument or Keep.
  const Data& references = package.Document(file);
  for (const auto& [field, forBabies] :
       {std::pair{"DefaultClothesTemplateReference", false}, {"DefaultBabyClothesTemplateReference", true}}) {
    // A missing field and a field without a GUID end in the same error.
    const Data* reference = references.Find(field);
    const Data* guid = reference ? reference->Find("KeloTemplateGUID") : nullptr;
    if (!guid) throw std::runtime_error(fmt::format("the shared references name no {}", field));
    const auto found = byGuid.find(guid->AsText());
    if (found == byGuid.end())
      throw std::runtime_error(fmt::format("the {} of the shared references is no clothes of the pool", field));
    // Wrong in either direction fails: baby clothes as the general default, or other clothes as
    // the babies' default.
    if (found->second->ForBabies != forBabies)
      throw std::runtime_error(fmt::format("the {} of the shared references, {}, is {} for babies", field,
                                           found->second->Name, forBabies ? "not" : "only"));
  }
}

/// The category of each feature of the hub, by id. The hub is read from its document, as this bake wrote it.
std::map<int, CharacterFeatureCategoryEnum> FeatureCategories(const Package& package) {
  // Stays empty when the package has no hub, which PutCharacterPoolCache takes as a sign to skip
  // the feature checks.
  std::map<int, CharacterFeatureCategoryEnum> categories;
  const std::string file = fmt::format("assets/{}.json", CharacterFeatureHub::RESOURCE_PATH);
  if (!package.Has(file)) return categories;
  for (const Data& feature : package.Document(file)["items"].AsArray()) {
    const int id = static_cast<int>(feature["ID"].AsInteger());
    const auto category = FromData<CharacterFeatureCategoryEnum>(feature["Category"]);
    // `emplace` keeps the first entry and reports false for a repeated id, so a second feature
    // cannot quietly take over the category of the first.
    if (!categories.emplace(id, category).second)
      throw std::runtime_error(fmt::format("the feature hub gives the id {} to two features", id));
  }
  return categories;
}

/// Saves and avatar files keep features by id: a character wears only features that exist, each in its own place
/// (a limb may take the other side's).
void CheckFeatures(const std::string& name, const CharacterFeatureSet& features,
                   const std::map<int, CharacterFeatureCategoryEnum>& categories) {
  using Category = CharacterFeatureCategoryEnum;
  const auto samePlace = [](Category wanted, Category given) {
    using namespace CharacterFeatureCategoryEnumExtension;
    // A feature made for one arm passes on the other arm, because both are arms; on any place that
    // is neither its own nor a matching limb it fails.
    return wanted == given || (IsArm(wanted) && IsArm(given)) || (IsLeg(wanted) && IsLeg(given));
  };
  // The loop counts through the enum's values from 0 up to and including Mask. A category with a
  // value above Mask would go unchecked, so this bound has to follow when the enum grows.
  for (int index = 0; index <= static_cast<int>(Category::Mask); ++index) {
    const auto category = static_cast<Category>(index);
    const int id = features.GetFeatureByCategory(category);
    // An id of 0 or less means that nothing is worn in this place.
    if (id <= 0) continue;
    const auto found = categories.find(id);
    if (found == categories.end())
      throw std::runtime_error(fmt::format("{} wears the feature {} as its {}, and the hub has none of that id", name,
                                           id, EnumName(category)));
    if (!samePlace(category, found->second))
      throw std::runtime_error(fmt::format("{} wears the feature {} as its {}, and it is a {}", name, id,
                                           EnumName(category), EnumName(found->second)));
  }
}

}  // namespace

// Collects the candidates, skips those that do not load or have no Character, and checks and pools
// the rest. The entries keep the order of the candidates: the named templates first, then one for
// each age.
void PutCharacterPoolCache(const Templates& templates, Package& package) {
  const std::map<int, CharacterFeatureCategoryEnum> categories = FeatureCategories(package);
  Data::Array entries;
  std::string first;
  int nodeCount = 0;
  // The named templates, and those of the characters that the creator makes, which the pool asks for by path.
  std::vector<std::pair<std::string, std::string>> candidates;
  // Each pair is a name for the error messages and a path to load. The creator's templates have no
  // other name here, so their path serves as both.
  for (const std::string& name : templates.ConcreteNames())
    candidates.emplace_back(name, Templates::ResourcePath(name));
  for (AgeSetting age : {AgeSetting::Baby, AgeSetting::Kid, AgeSetting::Adult, AgeSetting::Old}) {
    const std::string path = CharacterPool::GetTemplatePathForAge(age);
    candidates.emplace_back(path, path);
  }
  for (const auto& [name, path] : candidates) {
    const Ref<Node> root = Assets::Load<Node>(path);
    const Ref<Character> character = root ? root->GetComponent<Character>() : nullptr;
    if (!character) continue;
    if (!categories.empty()) CheckFeatures(name, character->FeatureSet, categories);
    const PooledCharacter pooled = Pool(path, root, *character);
    // The first character sets the node count for all later ones: if it has 40 nodes, one with 41
    // stops the bake. Only the count is compared, not the names as for clothes.
    if (first.empty()) {
      first = name;
      nodeCount = pooled.AllChildren.Count();
    } else if (pooled.AllChildren.Count() != nodeCount) {
      throw std::runtime_error(
          fmt::format("the character {} has {} nodes, and {} has {}: all characters share one body", name,
                      pooled.AllChildren.Count(), first, nodeCount));
    }
    entries.push_back(Written(pooled));
  }
  // With nothing to pool, no document is put, and unless something else put or kept that file,
  // `Package::Tidy` deletes the one from an earlier bake.
  if (entries.empty()) return;
  package.PutDocument(fmt::format("assets/{}.json", CharacterPoolCache::RESOURCE_PATH),
                      Data::Map{{"class", "CharacterPoolCache"}, {"PooledCharacters", entries}});
}

// Runs over the templates twice: first to find the blueprint that a ClothesPool holds, then to
// compare each piece of clothing with it. One pass would not do, since clothes may be listed
// before the template with the pool. If several templates hold a pool, the last one's blueprint is
// used.
void PutClothesPoolCache(const Templates& templates, Package& package) {
  Ref<Node> blueprint;
  for (const std::string& name : templates.ConcreteNames()) {
    const Ref<Node> root = Assets::Load<Node>(Templates::ResourcePath(name));
    const Ref<ClothesPool> pool = root ? root->GetComponent<ClothesPool>() : nullptr;
    if (pool && pool->clothesBlueprint) blueprint = pool->clothesBlueprint->node();
  }
  Data::Array entries;
  // Owns the records by GUID. The pointers in `byGuid` lead into this map, so it has to outlive
  // the check of the default clothes.
  std::map<std::string, PooledClothes> clothes;
  for (const std::string& name : templates.ConcreteNames()) {
    const std::string path = Templates::ResourcePath(name);
    const Ref<Node> root = Assets::Load<Node>(path);
    const Ref<Item> item = root ? root->GetComponent<Item>() : nullptr;
    // The blueprint gets no entry of its own, and an item whose clothing part is not enabled does
    // not count as clothes.
    if (!item || !item->ClothingComponent.Enabled || root == blueprint) continue;
    // The definition is fetched for its `Fail`, so that an error is raised on the template's own
    // data.
    const Data& definition = templates.Definition(Data(name));
    if (!blueprint) definition.Fail(fmt::format("the clothes {} have no pool: no template holds a ClothesPool", name));
    if (NodePaths(root) != NodePaths(blueprint))
      definition.Fail(
          fmt::format("the clothes {} differ in their nodes from the pool's {}: all clothes share one "
                      "hierarchy, and change only drawings, animations and areas",
                      name, blueprint->Name));
    const PooledClothes& pooled = clothes[Templates::Guid(name)] = Pool(path, root, *item);
    entries.push_back(Written(pooled));
  }
  std::map<std::string, const PooledClothes*> byGuid;
  for (const auto& [guid, pooled] : clothes) byGuid[guid] = &pooled;
  // This comes before the return for an empty list on purpose: shared references in a package
  // without any clothes must fail, as their defaults cannot be found.
  CheckDefaultClothes(package, byGuid);
  if (entries.empty()) return;
  package.PutDocument(fmt::format("assets/{}.json", ClothesPoolCache::RESOURCE_PATH),
                      Data::Map{{"class", "ClothesPoolCache"}, {"PooledClothes", entries}});
}

}  // namespace bake
