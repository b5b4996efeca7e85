/*
 * Computes the 32-bit hashes of old ids, and turns a hash back into the likeliest id by trying the
 * scene titles known to the app.
 */
#include "persistence/IDComponentHashesMigrationHelper.h"

#include "frame/Extensions.h"
#include "frame/PlaysetPlugin.h"

namespace IDComponentHashesMigrationHelper {

static uint32_t ComputeSceneHash(std::string_view title) {
  // Unsigned arithmetic wraps instead of overflowing. An empty title gives 17 * 31 * 31 = 16337.
  return (17 * 31 + static_cast<uint32_t>(GetHashCodeString_LegacyV2(title))) * 31;
}

int32_t GetHashCodeString_LegacyV2(std::string_view text) {
  uint32_t hash = 0;
  for (unsigned char unit : text) hash = hash * 31 + unit;
  return static_cast<int32_t>(hash);
}

int32_t GetIDComponentHashCode_LegacyV2(const IDcomponent& id) {
  return static_cast<int32_t>(ComputeSceneHash(id.OriginalScene) + id.SceneID);
}

std::optional<IDcomponent> ReverseIDHash(int32_t hash) {
  if (hash == 0) return std::nullopt;
  List<IDcomponent> candidates;
  // Subtracting a title's hash leaves the SceneID it would need. For 18355, "A" (18352) leaves 3
  // and an empty title 2018, so "A" wins; a title hashing above the value wraps to a huge SceneID
  // and loses.
  auto add = [&](const std::string& title) { candidates.Add({title, hash - ComputeSceneHash(title)}); };
  for (const Shared<PlaysetScene>& scene : PlaysetPlugin::GetCurrentApp()->Scenes) add(scene->Title);
  add(IDcomponent::kInstantiatedScene);
  add(IDcomponent::kHDInstantiatedScene);
  return Extensions::MinBy(candidates, &IDcomponent::SceneID);
}

}  // namespace IDComponentHashesMigrationHelper
