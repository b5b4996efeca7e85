#include <map>

#include "tests/support/Support.h"
#include "tools/bake/Identity.h"
#include "tools/bake/SceneSource.h"
#include "tools/bake/Sources.h"

namespace {

using bake::Blueprint;

const TypeInfo& Class(const char* name) {
  const TypeInfo* type = TypeInfo::FindClass(name);
  if (!type) throw std::logic_error(std::string("no class ") + name);
  return *type;
}

/// Whether the node takes a thing as its child: what a child puts in or on it, or a machine hands over. A surface
/// does so only when it sorts what it carries; a floor carries things where they lie.
bool TakesThings(const Blueprint& node) {
  for (const Blueprint::Part& part : node.components) {
    for (const char* taker : {"Container", "Hook", "SaddleSpot", "Magnet", "HeadSpot"})
      if (part.type->DerivesFrom(Class(taker))) return true;
    if (part.type->DerivesFrom(Class("VudizSurface"))) {
      const Data* sorting = part.fields.IsMap() ? part.fields.Find("DepthSorting") : nullptr;
      const Data* type = sorting && sorting->IsMap() ? sorting->Find("SortingType") : nullptr;
      if (type && type->IsText() && type->AsText() != "None") return true;
    }
  }
  return false;
}

void CollectUnsavedTakers(const Blueprint& node, const std::string& path, std::vector<std::string>& found) {
  if (TakesThings(node) && !bake::IsSavedContainer(node)) found.push_back(path);
  for (const Blueprint& child : node.children) CollectUnsavedTakers(child, path + "/" + child.name, found);
}

/// Every node of the locations and of the templates that takes things and saves nothing, as `place:path`.
std::vector<std::string> UnsavedTakers() {
  bake::Sources sources("content");
  std::vector<std::string> found;
  for (const bake::SceneSource& scene : bake::ReadScenes(sources)) {
    if (!scene.IsLocation()) continue;
    for (const Blueprint& node : scene.nodes) CollectUnsavedTakers(node, scene.title + ":" + node.name, found);
  }
  for (const std::string& name : sources.templates.ConcreteNames())
    CollectUnsavedTakers(sources.templates.ComposeTemplate(name), name + ":", found);
  return found;
}

// Whatever is put into a container that saves nothing keeps the place it had before, since its place there cannot be
// saved: a carrot picked by the harvester would come back planted, or nowhere. Every such taker of the locations
// and of the templates is known here, with what it holds and why that is not lost.
TEST(UnsavedTakers, AreKnownAndLoseNothing) {
  // The start screen's parade, which is never saved: nothing stays on it.
  auto isParade = [](const std::string& taker) { return taker.starts_with("parade_"); };
  const std::map<std::string, std::string> known = {
      // The gift wall puts what it holds on its shelves itself, from the gift file and its pool.
      {"po_shelf_wall:/Shelves/Template", "gifts"},
      {"PostOffice:ShelfWall/Shelves/Template", "gifts"},
      // The frost shower's spot takes nothing in play: a kid or a snowball let go over it lands on the floor below
      // it, which saves where it lies. Should it ever take them, it is saved as a part after the shower's button.
      {"frost_shower:/Spot", "a character"},
      {"SkiHill:FrostShower/Spot", "a character"},
  };
  std::vector<std::string> unknown;
  for (const std::string& taker : UnsavedTakers()) {
    if (!isParade(taker) && !known.contains(taker)) unknown.push_back(taker);
  }
  EXPECT_EQ(unknown, std::vector<std::string>()) << "save these, or have them hand back what they hold";
}

}  // namespace
