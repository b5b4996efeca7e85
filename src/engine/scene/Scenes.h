#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

/// One scene is active at a time, beside the nodes that are kept across scenes.
namespace engine::Scenes {

/// At the start of the next frame, destroys the active scene, raises `Unloaded`, builds and activates the named
/// one, and raises `Loaded`. Of several requests in a frame, the last counts.
void Load(std::string name);
/// From `Load` until the last scene asked for is active and has had its first frames.
bool IsLoading();
/// Replaces the active scene with these nodes at once. For tools and tests.
void LoadNow(std::string name, const Data& nodes);

/// Empty before the first load.
const std::string& ActiveName();
/// The package's scenes; the first is where the game starts.
const List<std::string>& Names();

extern Event<const std::string&> Loaded;
extern Event<const std::string&> Unloaded;

/// The active scene's top-level nodes, then the kept ones.
List<Ref<Node>> Roots();
/// The first node with this name, or whose path ends like this one ("Body/Head").
Ref<Node> FindNode(std::string_view path, Search search = Search::ActiveOnly);
List<Ref<Node>> FindNodesWithTag(std::string_view tag);

std::vector<ObjectId> FindComponents(const TypeInfo& type, Search search, bool inTemplatesToo);
ObjectId FindComponent(const TypeInfo& type, Search search);
/// What `FindComponents` finds, in the same order, without a walk over the rest of the scenes: `candidates` must take
/// in every component of `type` that the scenes hold, and may name others (of templates, or destroyed ones).
std::vector<ObjectId> FindComponentsAmong(std::span<Component* const> candidates, const TypeInfo& type, Search search);

/// The first component of a class or interface, in hierarchy order.
template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
  return Ref<T>::FromId(FindComponent(TypeOf<T>(), search));
}

template <class T>
List<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
  return Node::AsRefs<T>(FindComponents(TypeOf<T>(), search, false));
}

/// Also on inactive nodes and in loaded templates.
template <class T>
List<Ref<T>> FindAllLoaded() {
  return Node::AsRefs<T>(FindComponents(TypeOf<T>(), Search::IncludeInactive, true));
}

}  // namespace engine::Scenes
