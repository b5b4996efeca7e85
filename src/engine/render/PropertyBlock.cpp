/*
 * Gives property names small numbers and stores values under them. A block is a short list
 * searched from the front, where one entry holds both a vector and a texture. Setters go through
 * `Slot`, which adds a missing entry, and then take a new version; getters go through `Lookup`,
 * which tries the fallback before giving zeros. Numbers and versions are shared by the whole
 * process.
 */
#include "engine/render/PropertyBlock.h"

#include <atomic>
#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The map's keys are views into the deque's strings, which must never move; a vector would move
// them as it grew. Number 0 is the empty name, which a default `PropertyId` has without a lookup.
struct PropertyNames {
  std::deque<std::string> ByNumber = {""};
  std::unordered_map<std::string_view, int> Numbers = {{"", 0}};
};

// Made on first use, since global `PropertyId` constants in other sources may be built before this
// one's globals.
PropertyNames& KnownProperties() {
  static PropertyNames names;
  return names;
}

PropertyId TransformOf(PropertyId texture) { return texture.Name() + "Transform"; }

Vec4 ReadPropertyVector(const Data& data) {
  const Data::Array& numbers = data.AsArray();
  if (numbers.size() < 2 || numbers.size() > 4) data.Fail("a vector has two to four numbers");
  // Two numbers 3, 4 become (3, 4, 0, 1), and three get an alpha of 1.
  Vec4 vector(0, 0, 0, 1);  // Three numbers may be a colour.
  for (size_t i = 0; i < numbers.size(); ++i) vector[i] = numbers[i].AsFloat();
  return vector;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  PropertyNames& names = KnownProperties();
  if (const auto found = names.Numbers.find(name); found != names.Numbers.end()) {
    number_ = found->second;
    return;
  }
  number_ = static_cast<int>(names.ByNumber.size());
  // The key must view the stored string, not `name`, whose characters may belong to the caller
  // only for this call.
  names.Numbers.emplace(names.ByNumber.emplace_back(name), number_);
}

const std::string& PropertyId::Name() const { return KnownProperties().ByNumber[number_]; }

// The emptied block goes back to version 0, so its old number does not stand for values it no
// longer has.
PropertyBlock::PropertyBlock(PropertyBlock&& other) noexcept
    : version_(std::exchange(other.version_, 0)), entries_(std::exchange(other.entries_, {})) {}

PropertyBlock& PropertyBlock::operator=(PropertyBlock&& other) noexcept {
  if (this == &other) return *this;
  entries_ = std::exchange(other.entries_, {});
  version_ = std::exchange(other.version_, 0);
  return *this;
}

void PropertyBlock::Changed() {
  static std::atomic<uint64_t> versions{0};
  // Adding 1 keeps 0 for blocks never given a value. Only uniqueness matters, so relaxed order is
  // enough.
  version_ = versions.fetch_add(1, std::memory_order_relaxed) + 1;
}

void PropertyBlock::Clear() {
  entries_.clear();
  Changed();
}

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
  Slot(id).Numbers = value;
  Changed();
}

void PropertyBlock::SetTexture(PropertyId id, Ref<Texture> texture) {
  Slot(id).Picture = texture;
  Changed();
}

void PropertyBlock::SetTextureOffset(PropertyId id, Vec2 offset) {
  // Offset and scale share one vector, so each setter reads the other half and writes it back.
  SetVector(TransformOf(id), Vec4(Vec2(TextureTransform(id)), offset));
}

void PropertyBlock::SetTextureScale(PropertyId id, Vec2 scale) {
  SetVector(TransformOf(id), Vec4(scale, GetTextureOffset(id)));
}

void PropertyBlock::SetAll(const Data& values) {
  if (values.IsNull()) return;
  for (const auto& [name, value] : values.AsMap()) {
    if (value.IsNumber()) {
      SetFloat(name, value.AsFloat());
    } else if (value.IsArray()) {
      // The order of the tests decides the type: "#ff000080" has no slash and is a colour, while
      // "Walls/Brick" is a texture.
      SetVector(name, ReadPropertyVector(value));
    } else if (value.IsMap() || value.AsText().find('/') != std::string::npos) {
      SetTexture(name, FromData<Ref<Texture>>(value));
    } else {
      SetColor(name, FromData<Color>(value));
    }
  }
}

int PropertyBlock::GetInt(PropertyId id) const { return RoundToInt(GetFloat(id)); }

Color PropertyBlock::GetColor(PropertyId id) const {
  const Vec4 value = GetVector(id);
  return {value.x, value.y, value.z, value.w};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const { return Lookup(id).Numbers; }
Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const { return Lookup(id).Picture; }

Vec2 PropertyBlock::GetTextureOffset(PropertyId id) const {
  const Vec4 transform = TextureTransform(id);
  return {transform.z, transform.w};
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
  for (const auto& [itsId, value] : entries_) {
    if (itsId == id) return &value;
  }
  return nullptr;
}

// The reference holds only until another entry is added, which may move them all.
PropertyBlock::Value& PropertyBlock::Slot(PropertyId id) {
  for (auto& [itsId, value] : entries_) {
    if (itsId == id) return value;
  }
  return entries_.emplace_back(id, Value()).second;
}

PropertyBlock::Value PropertyBlock::Lookup(PropertyId id) const {
  // An entry hides the fallback completely: one that has only a texture gives zeros for its
  // vector.
  const Value* value = Find(id);
  if (!value) value = FindFallback(id);
  return value ? *value : Value();
}

Vec4 PropertyBlock::TextureTransform(PropertyId id) const {
  const PropertyId transform = TransformOf(id);
  // Without a value the texture shows unchanged, at scale 1 and offset 0; the usual zeros would
  // shrink it to one point.
  return Has(transform) ? GetVector(transform) : Vec4(1, 1, 0, 0);
}

PropertyBlock& ShaderGlobals() {
  static PropertyBlock globals;
  return globals;
}

}  // namespace engine
