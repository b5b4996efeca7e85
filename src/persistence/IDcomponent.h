#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

/// The identity of a saved object: the scene that first held it, and its number there. Where there may be no
/// object at all, the id is a `std::optional`.
struct IDcomponent {
  /// The pseudo-scenes of objects made during play, and of furniture made in the home designer.
  static constexpr const char* kInstantiatedScene = "Instantiated";
  static constexpr const char* kHDInstantiatedScene = "HDInstantiated";

  IDcomponent() = default;
  IDcomponent(std::string originalScene, uint32_t sceneId)
      : SceneID(sceneId), OriginalScene(std::move(originalScene)) {}

  uint32_t SceneID = 0;
  std::string OriginalScene;  ///< A scene's title. Empty when there is none.

  bool IsHDInstantiated() const { return OriginalScene == kHDInstantiatedScene; }
  bool HasData() const { return !OriginalScene.empty() || SceneID != 0; }
  void Clear() { *this = {}; }
  /// As in "SideWalk12". Formatting an id gives the same.
  std::string ToString() const { return OriginalScene + std::to_string(SceneID); }
  /// The same on every run and machine, as the oldest saves store it.
  uint32_t GetHashCode() const;

  auto operator<=>(const IDcomponent&) const = default;
};

template <>
struct std::hash<IDcomponent> {
  size_t operator()(const IDcomponent& id) const {
    return std::hash<std::string>()(id.OriginalScene) * 31 + id.SceneID;
  }
};

template <>
struct fmt::formatter<IDcomponent> : fmt::formatter<std::string> {
  auto format(const IDcomponent& id, fmt::format_context& context) const {
    return fmt::formatter<std::string>::format(id.ToString(), context);
  }
};
