#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Data;
class Texture;

/// The name of a shader property, as a number. Making one looks the name up, so keep those that are used often:
/// `static const PropertyId kSeed("_Seed");`
class PropertyId {
 public:
  /// The property with the empty name.
  PropertyId() = default;
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  PropertyId(std::string_view name);

  const std::string& Name() const;
  int Number() const { return number_; }
  auto operator<=>(const PropertyId&) const = default;

 private:
  int number_ = 0;
};

inline const PropertyId kMainColor("_Color");
inline const PropertyId kMainTexture("_MainTex");

/// Values for shader properties. A draw takes each from the first of these that has it: its own block, its
/// renderer's, its material, `ShaderGlobals()`, its shader's defaults.
class PropertyBlock {
 public:
  PropertyBlock() = default;
  PropertyBlock(const PropertyBlock&) = default;
  /// The block moved from is left empty.
  PropertyBlock(PropertyBlock&& other) noexcept;
  PropertyBlock& operator=(const PropertyBlock&) = default;
  PropertyBlock& operator=(PropertyBlock&& other) noexcept;
  virtual ~PropertyBlock() = default;

  void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetColor(PropertyId id, Color value) { SetVector(id, Vec4(value.r, value.g, value.b, value.a)); }
  void SetVector(PropertyId id, Vec4 value);
  void SetTexture(PropertyId id, Ref<Texture> texture);
  /// Shifts and scales what a texture property shows. A shader reads this as the vec4 `<name>Transform`: scale in xy,
  /// offset in zw.
  void SetTextureOffset(PropertyId id, Vec2 offset);
  void SetTextureScale(PropertyId id, Vec2 scale);
  /// Takes values from content, a map from names to numbers, colours, lists of two to four numbers, and textures (a
  /// resource path with a "/" in it, or a map).
  void SetAll(const Data& values);

  /// The getters give zeros, or no texture, for a property that has no value.
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  int GetInt(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  Vec4 GetVector(PropertyId id) const;
  Ref<Texture> GetTexture(PropertyId id) const;
  Vec2 GetTextureOffset(PropertyId id) const;

  bool Has(PropertyId id) const { return Find(id) || FindFallback(id); }
  bool IsEmpty() const { return entries_.empty(); }
  void Clear();
  /// Names what the block holds. Each value set and each clearing gives it a number that no block has had, and a
  /// copy takes its original's, so whoever wrote a value and kept the number knows, while the block still has it,
  /// that the value is there without reading it. A block never given a value has 0.
  uint64_t Version() const { return version_; }

  struct Value {
    Vec4 Numbers;
    Ref<Texture> Picture;
  };
  const Value* Find(PropertyId id) const;

 protected:
  /// Where a property that the block lacks is looked for.
  virtual const Value* FindFallback(PropertyId) const { return nullptr; }

 private:
  Value& Slot(PropertyId id);
  Value Lookup(PropertyId id) const;
  Vec4 TextureTransform(PropertyId id) const;

  void Changed();

  uint64_t version_ = 0;  ///< First, in the line that a renderer's drawing reads.
  std::vector<std::pair<PropertyId, Value>> entries_;
};

/// The values that hold for every material that has none of its own.
PropertyBlock& ShaderGlobals();

}  // namespace engine

template <>
struct std::hash<engine::PropertyId> {
  size_t operator()(engine::PropertyId id) const { return id.Number(); }
};
