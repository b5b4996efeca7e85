#pragma once

#include <string>

#include "frame/AbstractPathLookup.h"
#include "persistence/GUIDStruct.h"
#include "persistence/IDcomponent.h"

struct TemplatePathLookupEntry {
  uint32_t SceneID = 0;
  int TemplatePathID = 0;
  GUIDStruct GUID;

  uint32_t GetKey() const { return SceneID; }
};

/// The templates of the objects that one scene ships with.
class SceneTemplatePathLookup : public AbstractPathLookup<TemplatePathLookupEntry, uint32_t> {
 public:
  std::string SceneTitle;
};

struct GUIDTemplatePathLookupEntry {
  std::string GUID;  ///< In lower case.
  int TemplatePathID = 0;

  const std::string& GetKey() const { return GUID; }
};

class GUIDTemplatePathLookup : public AbstractPathLookup<GUIDTemplatePathLookupEntry, std::string> {};

/// Finds a template's path by its GUID, or by the id of a shipped object. What is unknown gives an empty text.
class TemplatePathLookup : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/PrefabPathLookup";
  static constexpr const char* GUID_LOOKUP_PATH = "Data/PrefabPathLookups/_guid";
  static constexpr const char* SCENE_LOOKUP_PATH = "Data/PrefabPathLookups/{0}";

  Ref<GUIDTemplatePathLookup> guidLookup;
  List<Ref<SceneTemplatePathLookup>> sceneLookups;  ///< Sorted by title.

  /// Throws when the asset is missing.
  static Ref<TemplatePathLookup> GetSharedInstance();

  static std::string GetPathForGUID(const std::string& guid);
  static std::string GetPath(const IDcomponent& id);
  /// In lower case.
  static std::string GetGUID(const IDcomponent& id);
  static Ref<SceneTemplatePathLookup> FindSceneLookup(const std::string& sceneTitle);
};
