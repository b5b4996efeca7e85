/*
 * Loads scenes, and searches the nodes and components in them. `Load` only records a request;
 * `BeginSceneLoad` takes it up, reads the scene's document and hands it to `LoadNow`, which
 * destroys the old scene's nodes and spawns the new ones. After that, `IsLoading` stays true until
 * `FinishSceneLoad` is called. The searches go down from the roots that `SearchedRoots` gathers.
 */
#include "engine/scene/Scenes.h"

#include <unordered_map>

#include "engine/scene/AssetStore.h"
#include "engine/scene/Document.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

using detail::SceneGraph;
using Home = SceneGraph::Home;

std::string activeSceneName;
std::optional<std::string> requestedScene;
bool sceneIsStarting = false;

// The order of the homes here sets the order of results in the searches below. With `ActiveOnly`,
// an inactive root drops out with its whole tree.
std::vector<Node*> SearchedRoots(Search search, bool templatesToo = false) {
  std::vector<Node*> roots;
  for (Home home : {Home::Scene, Home::Kept, Home::Templates}) {
    if (home == Home::Templates && !templatesToo) continue;
    for (Node* root : SceneGraph::Roots(home)) {
      if (search == Search::IncludeInactive || root->IsActiveInHierarchy()) roots.push_back(root);
    }
  }
  return roots;
}

// Goes depth first, a node before its children. A node that has the name but not the rest below it
// does not end the search: for "Body/Head", a "Body" without a "Head" is passed over and its
// children are tried next.
Ref<Node> FindNodeBelow(Node& node, std::string_view name, std::string_view rest, Search search) {
  if (search == Search::ActiveOnly && !node.IsActiveInHierarchy()) return {};
  if (node.Name == name) {
    Ref<Node> found = rest.empty() ? &node : node.Find(rest);
    if (found && (search == Search::IncludeInactive || found->IsActiveInHierarchy())) return found;
  }
  for (Node* child : SceneGraph::Children(node)) {
    if (Ref<Node> found = FindNodeBelow(*child, name, rest, search)) return found;
  }
  return {};
}

}  // namespace

void SceneGraph::BeginSceneLoad() {
  if (!requestedScene) return;
  // The request is cleared before the load, so a `Load` called from a hook during it stays pending
  // for the next call.
  std::string name = *std::exchange(requestedScene, std::nullopt);
  std::optional<Data> nodes = AssetStore::ReadDocument("scenes/" + name + ".json");
  if (!nodes) return Log::Error("There is no scene named {}", name);
  // Set before any hook of the load runs: the request is already cleared, so `IsLoading` would be
  // false within them.
  sceneIsStarting = true;
  Lifetime::TrimGraveyard(0);
  Scenes::LoadNow(name, *nodes);
}

void SceneGraph::FinishSceneLoad() { sceneIsStarting = false; }

namespace Scenes {

Event<const std::string&> Loaded;
Event<const std::string&> Unloaded;

void Load(std::string name) { requestedScene = std::move(name); }

bool IsLoading() { return requestedScene || sceneIsStarting; }

void LoadNow(std::string name, const Data& nodes) {
  // Again, for what the dying leave behind.
  for (int pass = 0; pass < 2; ++pass) SceneGraph::Destroy(SceneGraph::Roots(Home::Scene));
  // The name changes before `Unloaded` is raised: its handlers are passed the old name, while
  // `ActiveName` already gives the new one.
  std::string previous = std::exchange(activeSceneName, name);
  if (!previous.empty()) Unloaded.RaiseGuarded(previous);
  detail::RestartSceneTime();
  Document::Spawn(nodes);
  Loaded.RaiseGuarded(name);
}

const std::string& ActiveName() { return activeSceneName; }

const List<std::string>& Names() { return detail::AssetStore::SceneNames(); }

List<Ref<Node>> Roots() {
  std::vector<Node*> roots = SearchedRoots(Search::IncludeInactive);
  return {roots.begin(), roots.end()};
}

Ref<Node> FindNode(std::string_view path, Search search) {
  size_t slash = path.find('/');
  std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (Node* root : SearchedRoots(search)) {
    if (Ref<Node> found = FindNodeBelow(*root, path.substr(0, slash), rest, search)) return found;
  }
  return {};
}

List<Ref<Node>> FindNodesWithTag(std::string_view tag) {
  List<Ref<Node>> found;
  for (Node* root : SearchedRoots(Search::ActiveOnly)) found.AddRange(root->Subtree(Search::ActiveOnly));
  found.RemoveIf([&](Ref<Node> node) { return node->Tag != tag; });
  return found;
}

std::vector<ObjectId> FindComponents(const TypeInfo& type, Search search, bool inTemplatesToo) {
  std::vector<ObjectId> found;
  if (!SceneGraph::MayBeAlive(type)) return found;
  for (Node* root : SearchedRoots(search, inTemplatesToo)) {
    for (ObjectId id : root->FindAll(type, Node::Reach::Down, search)) found.push_back(id);
  }
  return found;
}

std::vector<ObjectId> FindComponentsAmong(std::span<Component* const> candidates, const TypeInfo& type, Search search) {
  // The walk goes only into the nodes that hold candidates and those above them; whether a child is one of them is
  // told by its address alone, so the many nodes that hold none are never read, nor the other components of a node
  // that holds one candidate.
  constexpr int kAbove = -1, kSeveral = -2;
  // Maps a node worth entering to the index of its one candidate, or to `kAbove` or `kSeveral`.
  // When a node is in here, so are all its ancestors.
  std::unordered_map<const Node*, int> leading;
  leading.reserve(candidates.size() * 2);
  for (int index = 0; index < std::ssize(candidates); ++index) {
    const Component& candidate = *candidates[index];
    const Node* node = SceneGraph::NodeOf(candidate);
    if (candidate.IsDestroyed() || !node) continue;
    auto [entry, isNew] = leading.try_emplace(node, index);
    if (!isNew) {
      // With candidates 0 and 1 on one node, its entry goes from 0 to `kSeveral`, and a third
      // leaves it there. A node first met as an ancestor goes from `kAbove` to the index.
      entry->second = entry->second == kAbove ? index : kSeveral;
      continue;
    }
    // Stops at the first ancestor already entered, since those above it are in the map too.
    for (node = SceneGraph::ParentOf(*node); node && leading.try_emplace(node, kAbove).second;)
      node = SceneGraph::ParentOf(*node);
  }
  const bool any = search == Search::IncludeInactive;
  std::vector<ObjectId> found;
  auto walk = [&](auto& walk, const Node& node, int held) -> void {
    if (held >= 0) {
      Component* candidate = candidates[held];
      if (candidate->Class().Implements(type, candidate)) found.push_back(candidate->Id());
    } else if (held == kSeveral) {
      // Read from the node, not from the candidates, so that matches come in the node's own order
      // and one named twice is found once.
      for (Component* component : SceneGraph::Components(node)) {
        if (component->Class().Implements(type, component)) found.push_back(component->Id());
      }
    }
    for (const Node* child : SceneGraph::Children(node)) {
      auto entry = leading.find(child);
      if (entry == leading.end()) continue;
      if (any || child->IsActiveInHierarchy() || (child->IsActiveSelf() && child->IsTemplate()))
        walk(walk, *child, entry->second);
    }
  };
  for (Node* root : SearchedRoots(search)) {
    if (auto entry = leading.find(root); entry != leading.end()) walk(walk, *root, entry->second);
  }
  return found;
}

ObjectId FindComponent(const TypeInfo& type, Search search) {
  if (!SceneGraph::MayBeAlive(type)) return {};
  for (Node* root : SearchedRoots(search)) {
    if (ObjectId id = root->FindOne(type, Node::Reach::Down, search); id != ObjectId()) return id;
  }
  return {};
}

}  // namespace Scenes
}  // namespace engine
