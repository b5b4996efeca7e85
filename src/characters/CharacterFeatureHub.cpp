/*
 * Finds features in the hub's item list, by id through a table and by name or template path
 * through a scan from the front. The table is filled at the first request for an id, while the
 * scans read the list afresh on each call. Where several items fit a scan, their order in the list
 * decides.
 */
#include "characters/CharacterFeatureHub.h"

#include "frame/DataAssetUtils.h"
#include "frame/RandomIDUtils.h"

DESCRIBE(Kelo::Hub::CharacterFeatureHub, Asset, items, StubbleHairFeature, BaldHairFeature);

namespace {

std::string LowerFeatureName(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold outside ASCII.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool FeatureNameEndsWith(std::string_view text, std::string_view ending) {
  // The length test must come first: for a shorter text the unsigned subtraction would wrap and
  // substr would throw.
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

}  // namespace

namespace Kelo::Hub {

Ref<CharacterFeatureHub> CharacterFeatureHub::GetSharedInstance() {
  // Whatever stands at the path now, which the assets keep once loaded: a hub registered there in place of the
  // package's is the one in use from then on.
  return DataAssetUtils::GetDataAssetFromResourcePath<CharacterFeatureHub>(RESOURCE_PATH);
}

Ref<CharacterFeatureAsset> CharacterFeatureHub::GetCharacterFeature(int id) {
  // A filled table is not built again, so the items must be complete before the first look-up by
  // id.
  if (guidLookup_.Empty()) BuildLookup();
  return guidLookup_.GetOr(id);
}

/// All or nothing: a list in which two features share an id fails every look-up until it is mended.
void CharacterFeatureHub::BuildLookup() {
  // Filled locally and moved over at the end, so that a throw leaves guidLookup_ empty and the
  // next look-up tries again.
  Table<int, Ref<CharacterFeatureAsset>> lookup;
  std::string duplicates;
  for (Ref<CharacterFeatureAsset> feature : items) {
    // Later holders of an id are reported against the first: three features with id 5 make two
    // reports. Collecting them before throwing lets one error name them all.
    if (Ref<CharacterFeatureAsset> first = lookup.GetOr(feature->ID)) {
      std::string report =
          fmt::format("Two assets with the same ID {}: {} and {}", feature->ID, feature->Name, first->Name);
      Log::Error("{}", report);
      duplicates += report + ". ";
    } else {
      lookup.Add(feature->ID, feature);
    }
  }
  if (!duplicates.empty())
    throw ContentError(fmt::format("An item with the same key has already been added. {}", duplicates));
  guidLookup_ = std::move(lookup);
}

Ref<CharacterFeatureAsset> CharacterFeatureHub::GetCharacterFeature(std::string_view bodyType, std::string_view name,
                                                                    std::string_view category) const {
  // For example, "Kid", "Round" and "Nose" are sought as "kidroundnose", which a feature named
  // "KidRoundNose" matches.
  const std::string wanted = LowerFeatureName(fmt::format("{}{}{}", bodyType, name, category));
  int index =
      items.FindIndex([&](Ref<CharacterFeatureAsset> feature) { return LowerFeatureName(feature->Name) == wanted; });
  return index >= 0 ? items[index] : nullptr;
}

Ref<CharacterFeatureHairAsset> CharacterFeatureHub::GetCharacterFeatureHair(HairManager::Style style, int index) const {
  // A style named Short with index 7 gives "Short007". Unlike the other name look-ups, this one
  // minds upper and lower case.
  const std::string wanted = fmt::format("{}{:03}", EnumName(style), index);
  int found = items.FindIndex([&](Ref<CharacterFeatureAsset> feature) { return feature->Name == wanted; });
  if (found < 0) return nullptr;
  auto hair = items[found].As<CharacterFeatureHairAsset>();
  // A missing name yields null, but a name held by another kind of feature is an error in the
  // content.
  if (!hair) throw ContentError(fmt::format("{} is no hair feature", wanted));
  return hair;
}

Ref<CharacterFeatureClothesAsset> CharacterFeatureHub::GetCharacterFeatureClothes(std::string_view templatePath) const {
  for (Ref<CharacterFeatureAsset> feature : items) {
    auto clothes = feature.As<CharacterFeatureClothesAsset>();
    // The cast comes first, since other kinds of feature have no such TemplateReference. Paths
    // must match exactly, case included.
    if (clothes && clothes->TemplateReference.GetPath() == templatePath) return clothes;
  }
  return nullptr;
}

Ref<CharacterFeatureItemAsset> CharacterFeatureHub::GetCharacterFeatureItem(std::string_view templatePath) const {
  for (Ref<CharacterFeatureAsset> feature : items) {
    // Hats and masks share this class, so the result may be either.
    auto item = feature.As<CharacterFeatureItemAsset>();
    if (item && item->TemplateReference.GetPath() == templatePath) return item;
  }
  return nullptr;
}

Ref<CharacterFeatureAsset> CharacterFeatureHub::GetCharacterFeatureMask(std::string_view name) const {
  const std::string wanted = LowerFeatureName(name);
  int index = items.FindIndex([&](Ref<CharacterFeatureAsset> feature) {
    const std::string own = LowerFeatureName(feature->Name);
    // The ending keeps hats out: "cat" finds "CatMask" but not "CatHat". An empty name is
    // contained in any text, so it gives the first mask in the list.
    return own.find(wanted) != std::string::npos && FeatureNameEndsWith(own, "mask");
  });
  return index >= 0 ? items[index] : nullptr;
}

Ref<CharacterFeatureAsset> CharacterFeatureHub::GetCharacterFeatureHat(std::string_view name) const {
  const std::string wanted = LowerFeatureName(name);
  int index = items.FindIndex([&](Ref<CharacterFeatureAsset> feature) {
    const std::string own = LowerFeatureName(feature->Name);
    return own.find(wanted) != std::string::npos && FeatureNameEndsWith(own, "hat");
  });
  return index >= 0 ? items[index] : nullptr;
}

int CharacterFeatureHub::MakeRandomUniqueID() const {
  // Takes the ids from the items and not from the table, so it does not depend on the table having
  // been built.
  return RandomIDUtils::MakeRandomUniqueID(items, [](Ref<CharacterFeatureAsset> feature) { return feature->ID; });
}

}  // namespace Kelo::Hub
