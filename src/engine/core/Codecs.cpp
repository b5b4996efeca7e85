/*
 * Converts vectors, rotations, colours and boxes to `Data` and back. Most list forms are read by
 * one helper, which checks the length and fills a `Vec4` from which the callers take their
 * components. Types with richer forms build on the simpler codecs, so they accept the same input
 * and fail with the same messages.
 */
#include "engine/core/Describe.h"

namespace engine {
namespace {

/// Reads between `least` and `most` numbers over the components of `numbers`.
Vec4 ReadNumbers(const Data& data, size_t least, size_t most, const char* form, Vec4 numbers = Vec4(0)) {
  // The list check comes first, so that other kinds of value get the caller's message and not that
  // of `AsArray`. `most` may be at most 4, the size of `numbers`.
  if (!data.IsArray() || data.AsArray().size() < least || data.AsArray().size() > most) {
    data.Fail(std::string("expected ") + form);
  }
  int axis = 0;
  for (const Data& number : data.AsArray()) numbers[axis++] = number.AsFloat();
  return numbers;
}

}  // namespace

Vec2 Codec<Vec2>::Read(const Data& data) {
  return data.IsNumber() ? Vec2(data.AsFloat()) : Vec2(ReadNumbers(data, 2, 2, "[x, y]"));
}
Data Codec<Vec2>::Write(const Vec2& v) { return Data::Array{v.x, v.y}; }

// With two numbers, z keeps the helper's default of 0.
Vec3 Codec<Vec3>::Read(const Data& data) { return Vec3(ReadNumbers(data, 2, 3, "[x, y] or [x, y, z]")); }
Data Codec<Vec3>::Write(const Vec3& v) { return Data::Array{v.x, v.y, v.z}; }

Vec4 Codec<Vec4>::Read(const Data& data) { return ReadNumbers(data, 4, 4, "[x, y, z, w]"); }
Data Codec<Vec4>::Write(const Vec4& v) { return Data::Array{v.x, v.y, v.z, v.w}; }

Vec2i Codec<Vec2i>::Read(const Data& data) {
  Vec4 numbers = ReadNumbers(data, 2, 2, "[x, y]");
  return {ToInt(numbers.x), ToInt(numbers.y)};
}
Data Codec<Vec2i>::Write(const Vec2i& v) { return Data::Array{v.x, v.y}; }

Quat Codec<Quat>::Read(const Data& data) {
  // A lone 90 reads as [0, 0, 90].
  return FromEuler(data.IsNumber() ? Vec3(0, 0, data.AsFloat()) : Codec<Vec3>::Read(data));
}
Data Codec<Quat>::Write(const Quat& rotation) { return Codec<Vec3>::Write(ToEuler(rotation)); }

Color Codec<Color>::Read(const Data& data) {
  // Text that is no valid colour falls through to `ReadNumbers`, which refuses it with a list of
  // the accepted forms.
  if (auto color = data.IsText() ? Color::FromHex(data.AsText()) : std::nullopt) return *color;
  // Starting from ones makes a colour without alpha opaque: [0.2, 0.4, 0.6] gets an alpha of 1.
  Vec4 channels = ReadNumbers(data, 3, 4, "a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]", Vec4(1));
  return {channels.r, channels.g, channels.b, channels.a};
}
Data Codec<Color>::Write(const Color& c) { return Data::Array{c.r, c.g, c.b, c.a}; }

Color32 Codec<Color32>::Read(const Data& data) { return Codec<Color>::Read(data); }
Data Codec<Color32>::Write(const Color32& color) { return "#" + Color(color).ToHex(); }

Rect Codec<Rect>::Read(const Data& data) {
  Vec4 numbers = ReadNumbers(data, 4, 4, "[x, y, width, height]");
  return {numbers.x, numbers.y, numbers.z, numbers.w};
}
Data Codec<Rect>::Write(const Rect& r) { return Data::Array{r.x, r.y, r.width, r.height}; }

Bounds Codec<Bounds>::Read(const Data& data) {
  // Both keys are required, since indexing throws for a missing one.
  return Bounds::FromSize(Codec<Vec3>::Read(data["center"]), Codec<Vec3>::Read(data["size"]));
}
Data Codec<Bounds>::Write(const Bounds& bounds) {
  return Data::Map{{"center", Codec<Vec3>::Write(bounds.center)}, {"size", Codec<Vec3>::Write(bounds.Size())}};
}

// Copies the tree as it stands, origins included, so later errors can still point to the file and
// line.
Data Codec<Data>::Read(const Data& data) { return data; }
Data Codec<Data>::Write(const Data& data) { return data; }

}  // namespace engine
