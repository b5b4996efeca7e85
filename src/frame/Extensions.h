#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace engine {
class Camera;
}

/// Small helpers on texts, colours, vectors, nodes and lists.
namespace Extensions {

std::string RemovePrefix(std::string_view text, std::string_view prefix);
/// Wraps the text in a colour tag.
std::string Color(std::string_view text, engine::Color color);
/// "RRGGBB".
std::string ToHex(engine::Color color);
constexpr engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

inline Vec3 ReplaceX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 ReplaceY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 ReplaceZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec3 ReplaceXY(Vec3 v, Vec2 xy) { return {xy.x, xy.y, v.z}; }
inline Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
using engine::XY;

constexpr LayerMask AddOrRemoveLayers(LayerMask mask, LayerMask layers, bool add) {
  return add ? mask | layers : mask & ~layers;
}
/// 32 digits, layer 31 first.
std::string GetBinaryString(LayerMask mask);

inline std::string HierarchyName(Ref<Node> transform) { return transform->Path(); }
/// True only for a reference that was never set, not for one to a destroyed object.
template <class T>
bool IsNull(Ref<T> object) {
  return object.IsUnset();
}
/// The node itself, or the first descendant with this name, depth first.
Ref<Node> FindRecursively(Ref<Node> transform, std::string_view name);
/// Whether the point is in the picture, and not within a hundredth of its edge.
bool IsScreenPosInsideCameraView(Ref<Camera> camera, Vec2 screenPosition);

template <class T>
int GetRandomIndex(const List<T>& list) {
  return Random::Int(0, list.Count());
}
/// The list must not be empty.
template <class T>
T GetRandom(const List<T>& list) {
  return list[GetRandomIndex(list)];
}

/// The index of the first element with the smallest key. Throws for an empty list.
template <class T, class Key = std::identity>
int IndexOfMinBy(const List<T>& list, Key key = {}) {
  if (list.Empty()) throw Fault("The source sequence is empty");
  auto less = [&](const T& a, const T& b) { return std::invoke(key, a) < std::invoke(key, b); };
  return static_cast<int>(std::min_element(list.begin(), list.end(), less) - list.begin());
}
template <class T, class Key>
T MinBy(const List<T>& list, Key key, bool defaultIfEmpty = false) {
  return list.Empty() && defaultIfEmpty ? T() : list[IndexOfMinBy(list, key)];
}

}  // namespace Extensions

namespace VectorExtensions {

inline Vec3 ToVector3(Vec2 v, float z = 0) { return WithZ(v, z); }

}  // namespace VectorExtensions

/// For the first, the last, an index or a search, `List` has members of its own.
namespace ListExtensions {

template <class T, class Equal = std::equal_to<>>
bool ContainsValue(const List<T>& list, const std::type_identity_t<T>& value, Equal equal = {}) {
  return list.FindIndex([&](const T& element) { return equal(element, value); }) >= 0;
}
/// Appends the value unless the list has it, and tells whether it did.
template <class T, class Equal = std::equal_to<>>
bool AddDistinct(List<T>& list, const std::type_identity_t<T>& value, Equal equal = {}) {
  if (ContainsValue(list, value, equal)) return false;
  list.Add(value);
  return true;
}

}  // namespace ListExtensions
