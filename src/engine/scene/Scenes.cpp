#include "engine/scene/Scenes.h"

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
  std::string name = *std::exchange(requestedScene, std::nullopt);
  std::optional<Data> nodes = AssetStore::ReadDocument("scenes/" + name + ".json");
  if (!nodes) return Log::Error("There is no scene named {}", name);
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
  std::string previous = std::exchange(activeSceneName, name);
  if (!previous.empty()) Unloaded.RaiseGuarded(previous);
  detail::RestartSceneTime();
  Document::Spawn(nodes);
  Loaded.RaiseGuarded(name);
}

const std::string& ActiveName() { return activeSceneName; }

const List<std::string>& Names() {
  static const auto names =
      FromData<List<std::string>>(detail::AssetStore::ReadDocument("scenes.json").value_or(Data::Array()));
  return names;
}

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

ObjectId FindComponent(const TypeInfo& type, Search search) {
  if (!SceneGraph::MayBeAlive(type)) return {};
  for (Node* root : SearchedRoots(search)) {
    if (ObjectId id = root->FindOne(type, Node::Reach::Down, search); id != ObjectId()) return id;
  }
  return {};
}

}  // namespace Scenes
}  // namespace engine
