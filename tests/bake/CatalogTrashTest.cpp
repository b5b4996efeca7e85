#include "tests/support/Support.h"
#include "tools/bake/SceneSource.h"
#include "tools/bake/Sources.h"
#include "tools/bake/Yaml.h"

namespace {

using bake::Blueprint;

bool HasPart(const Blueprint& node, const char* className) {
  const TypeInfo* type = TypeInfo::FindClass(className);
  if (!type) throw std::logic_error(std::string("no class ") + className);
  if (node.Find(*type)) return true;
  for (const Blueprint& child : node.children)
    if (HasPart(child, className)) return true;
  return false;
}

bool TrashPartEnabled(const Blueprint& node) {
  const Blueprint::Part* item = node.Find(*TypeInfo::FindClass("Item"));
  const Data* trashable = item && item->fields.IsMap() ? item->fields.Find("Trashable") : nullptr;
  const Data* enabled = trashable && trashable->IsMap() ? trashable->Find("Enabled") : nullptr;
  return enabled && enabled->IsBool() && enabled->AsBool();
}

// Whatever small thing the catalog puts in a house, the open bin takes when it is let go over it, as it takes the
// furniture: a thing whose trash part is off would fall beside the bin instead.
TEST(CatalogThings, AllGoIntoTheOpenBin) {
  bake::Sources sources("content");
  const Data library = bake::ReadYaml("content/assets/Data/HomeDesigner/CatalogLibrary.yaml");
  std::vector<std::string> kept;
  int things = 0;
  for (const Data& entry : library.Find("templateEntries")->AsArray()) {
    const std::string name = entry.Find("templateReference")->AsText();
    const Blueprint made = sources.templates.ComposeTemplate(name);
    if (HasPart(made, "HDFurniture") || !made.Find(*TypeInfo::FindClass("Item"))) continue;
    ++things;
    if (!TrashPartEnabled(made)) kept.push_back(name);
  }
  EXPECT_GT(things, 20);
  EXPECT_EQ(kept, std::vector<std::string>());
}

/// The things a child can carry in a place, and the furniture that stands there, as `place:path`.
void CollectKept(const Blueprint& node, const std::string& path, std::vector<std::string>& kept) {
  if (HasPart(node, "HDFurniture")) return;
  if (node.Find(*TypeInfo::FindClass("Item")) && !TrashPartEnabled(node)) kept.push_back(path);
  for (const Blueprint& child : node.children) CollectKept(child, path + "/" + child.name, kept);
}

// So does whatever a house ships with: a thing found in the room when it opens goes as one from the catalog.
TEST(HouseThings, AllGoIntoTheOpenBin) {
  bake::Sources sources("content");
  std::vector<std::string> kept;
  int houses = 0;
  for (const bake::SceneSource& scene : bake::ReadScenes(sources)) {
    if (!scene.IsLocation() || !scene.title.starts_with("HD")) continue;
    ++houses;
    for (const Blueprint& node : scene.nodes) CollectKept(node, scene.title + ":" + node.name, kept);
  }
  EXPECT_EQ(houses, 4);
  EXPECT_EQ(kept, std::vector<std::string>());
}

}  // namespace
