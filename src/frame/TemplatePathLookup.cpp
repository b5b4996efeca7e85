/*
 * Answers path and GUID queries from one shared asset, which holds a table by GUID and one table
 * for each scene. A query by object id first finds the table of the object's original scene, then
 * looks up its scene id there.
 */
#include "frame/TemplatePathLookup.h"

#include "frame/DataAssetUtils.h"

// The entries are plain structs, so void stands where the assets name their base.
DESCRIBE(TemplatePathLookupEntry, void, SceneID, TemplatePathID, GUID);
DESCRIBE(SceneTemplatePathLookup, Asset, SceneTitle, Paths, Entries);
DESCRIBE(GUIDTemplatePathLookupEntry, void, GUID, TemplatePathID);
DESCRIBE(GUIDTemplatePathLookup, Asset, Paths, Entries);
DESCRIBE(TemplatePathLookup, Asset, guidLookup, sceneLookups);

Ref<TemplatePathLookup> TemplatePathLookup::GetSharedInstance() {
  return DataAssetUtils::GetDataAssetFromResourcePath<TemplatePathLookup>(RESOURCE_PATH);
}

std::string TemplatePathLookup::GetPathForGUID(const std::string& guid) {
  return guid.empty() ? "" : GetSharedInstance()->guidLookup->GetPath(guid);
}

std::string TemplatePathLookup::GetPath(const IDcomponent& id) {
  Ref<SceneTemplatePathLookup> lookup = FindSceneLookup(id.OriginalScene);
  return lookup ? lookup->GetPath(id.SceneID) : "";
}

std::string TemplatePathLookup::GetGUID(const IDcomponent& id) {
  Ref<SceneTemplatePathLookup> lookup = FindSceneLookup(id.OriginalScene);
  const TemplatePathLookupEntry* entry = lookup ? lookup->GetEntry(id.SceneID) : nullptr;
  return entry ? entry->GUID.ToLowerCase() : "";
}

Ref<SceneTemplatePathLookup> TemplatePathLookup::FindSceneLookup(const std::string& sceneTitle) {
  if (sceneTitle.empty()) return {};
  List<Ref<SceneTemplatePathLookup>>& lookups = GetSharedInstance()->sceneLookups;
  // The search below reads each element's title, so empty references go first. This changes the
  // shared list itself.
  lookups.RemoveIf(std::logical_not());
  // Halves the list at each step, which needs it sorted by title. With Farm, Map and Shop, a
  // search for Lake stops at Map, and the comparison below then gives an empty result.
  auto found = std::partition_point(lookups.begin(), lookups.end(), [&](Ref<SceneTemplatePathLookup> lookup) {
    return lookup->SceneTitle < sceneTitle;
  });
  return found != lookups.end() && (*found)->SceneTitle == sceneTitle ? *found : nullptr;
}
