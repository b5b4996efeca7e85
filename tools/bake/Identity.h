#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/SceneSource.h"

namespace bake {

/// The committed record of what saves refer to (content/identity): the number of every saved object in each scene,
/// and the order of the saved children of each template. A bake fails when one of them changes, and only adds new
/// ones when it is asked to record.
class Identities {
 public:
  Identities(std::filesystem::path folder, bool mayRecord);

  /// Gives every saved object of the scene its identity, from its `id` or, below a numbered object, from the
  /// record. Throws `ContentError` on a missing, repeated, reused or shifted number.
  void Number(SceneSource& scene);
  /// The saved children of a template must come in the recorded order.
  void CheckTemplate(const std::string& name, const Blueprint& node);
  /// Writes what was added, if anything was.
  void Save() const;

  /// The saved containers below a base object, in the order in which its record lists them.
  static std::vector<std::string> SavedChildren(const Blueprint& node);

 private:
  /// Number to path, for each scene.
  using SceneRecord = std::map<uint32_t, std::string>;

  void NumberNode(Blueprint& node, const std::string& path, bool belowNumbered, bool parentSaved, SceneSource& scene,
                  SceneRecord& record, std::map<uint32_t, const Blueprint*>& used,
                  std::map<uint32_t, const Blueprint*>& usedInCabin);
  /// `id: {elevator: N}` numbers an object of the floor's lift cabin, whose own scene saves it.
  void NumberInCabin(Blueprint& node, const std::string& path, const Data& id, SceneSource& scene,
                     std::map<uint32_t, const Blueprint*>& used);
  uint32_t NextFree(const SceneRecord& record, const std::map<uint32_t, const Blueprint*>& used) const;

  std::filesystem::path folder_;
  bool mayRecord_;
  bool changed_ = false;
  uint32_t highestWritten_ = 0;  ///< In the scene being numbered.
  std::map<std::string, SceneRecord> scenes_;
  std::map<std::string, std::vector<std::string>> templates_;
};

/// Whether content makes this node a saved object, and whether it is a base object that is saved with those below it.
bool IsSavedContainer(const Blueprint& node);
bool IsBaseContainer(const Blueprint& node);

}  // namespace bake
