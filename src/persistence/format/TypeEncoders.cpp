/*
 * Defines the compact JSON forms of small value types and registers an encoder for each. Every
 * `Decode` starts with the reader already on the value's first token and must accept what its
 * `Encode` writes. The number, colour and byte encoders are private to this file and reach the
 * rest of the program only through `RegisterTypeEncoders`.
 */
#include "persistence/format/TypeEncoders.h"

#include "characters/ImageWheel.h"
#include "engine/storage/Base64.h"
#include "objects/Tag.h"
#include "persistence/IDcomponent.h"
#include "persistence/format/JsonAsserts.h"

PERSIST(IDcomponent, void, IDComponent);
PERSIST(Vec2, void, Vector2);
PERSIST(Vec3, void, Vector3);
PERSIST(Rect, void, Rect);
PERSIST(Color, void, Color);
PERSIST(Color32, void, Color32);
PERSIST(ImageWheel::TripleInt, void, TripleInt);
PERSIST_LIST(Vimo::Tag, TagList);
PERSIST_LIST(IDcomponent, IDComponentList);
PERSIST_LIST(int, IntList);
PERSIST_LIST(bool, BoolList);
PERSIST_LIST(uint8_t, ByteArray);
PERSIST_LIST(float, FloatList);

namespace VudizState::Persistence {
namespace {

using namespace JsonAsserts;

/// An array of some members of a T.
template <class T, class Number>
class NumbersEncoder : public IPersistentTypeEncoder {
 public:
  // The order of the members is the order of the numbers in the array, for reading and writing
  // alike.
  explicit NumbersEncoder(std::vector<Number T::*> members) : members_(std::move(members)) {}

  // The length must match exactly: after the two numbers of a `Vec2`, the next token has to be the
  // closing bracket.
  void Decode(JsonReader& reader, int, const IPersistenceContext&, void* value) override {
    ExpectToken(reader, JsonToken::StartArray);
    for (Number T::* member : members_) static_cast<T*>(value)->*member = ReadNumber(reader);
    ExpectNext(reader, JsonToken::EndArray);
  }

  void Encode(const void* value, JsonWriter& writer) const override {
    writer.StartArray();
    for (Number T::* member : members_) writer.Value(static_cast<const T*>(value)->*member);
    writer.EndArray();
  }

 private:
  static Number ReadNumber(JsonReader& reader) {
    if constexpr (std::is_integral_v<Number>) {
      return ExpectNext(reader, JsonToken::Integer).Integer();
    } else {
      // A whole number may be stored without a fraction, so a float member accepts an integer
      // token as well.
      return ExpectNext(reader, JsonToken::Integer, JsonToken::Float).Float();
    }
  }

  std::vector<Number T::*> members_;
};

// The first member is a parameter of its own so that `T` and `Number` can be deduced from it. The
// others must have the same type, or the vector can't be formed.
template <class T, class Number, class... Rest>
void RegisterNumbers(PersistenceContext& context, Number T::* first, Rest... rest) {
  context.RegisterEncoder(TypeOf<T>(), std::make_unique<NumbersEncoder<T, Number>>(std::vector{first, rest...}));
}

/// "#RRGGBBAA". A text that is no colour reads as white, which is better than losing the world over it.
template <class AnyColor>
class ColorEncoder : public IPersistentTypeEncoder {
 public:
  void Decode(JsonReader& reader, int, const IPersistenceContext&, void* value) override {
    ExpectToken(reader, JsonToken::String);
    *static_cast<AnyColor*>(value) = Color::FromHex(reader.Text()).value_or(Color::White());
  }

  void Encode(const void* value, JsonWriter& writer) const override {
    // Written in place: a crowded room saves thousands of colours.
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Going through `Color` lets one template serve both colour types, and `Color32` then gives
    // the four bytes to print.
    const Color32 bytes = Color(*static_cast<const AnyColor*>(value));
    char text[] = "#RRGGBBAA";
    int at = 1;
    for (uint8_t byte : {bytes.r, bytes.g, bytes.b, bytes.a}) {
      // The high half comes first: 0xAF gives 10 and 15, written as "AF".
      text[at++] = kDigits[byte >> 4];
      text[at++] = kDigits[byte & 0xF];
    }
    // `at` is 9 by now, which leaves out the array's terminating zero.
    writer.Value(std::string_view(text, at));
  }
};

class ByteArrayEncoder : public IPersistentTypeEncoder {
 public:
  void Decode(JsonReader& reader, int, const IPersistenceContext&, void* value) override {
    ExpectToken(reader, JsonToken::String, JsonToken::Null);
    // A null reads as an empty list.
    std::vector<uint8_t> bytes = Base64::Decode(reader.Token() == JsonToken::Null ? "" : reader.Text());
    *static_cast<List<uint8_t>*>(value) = List<uint8_t>(bytes.begin(), bytes.end());
  }

  void Encode(const void* value, JsonWriter& writer) const override {
    const auto& bytes = *static_cast<const List<uint8_t>*>(value);
    writer.Value(Base64::Encode({bytes.data(), bytes.size()}));
  }
};

}  // namespace

void IDComponentEncoder::Decode(JsonReader& reader, int, const IPersistenceContext&, void* value) {
  auto& id = *static_cast<IDcomponent*>(value);
  // Cleared first, so that a null in place of the id, or of its scene, leaves nothing behind from
  // the value's earlier content.
  id.Clear();
  if (reader.Token() == JsonToken::Null) return;
  ExpectToken(reader, JsonToken::StartArray);
  // This step moves onto the scene's slot. The slot is always present, even when it holds null, so
  // the number is always the second element.
  if (reader.Next() != JsonToken::Null) {
    ExpectToken(reader, JsonToken::String);
    id.OriginalScene = reader.Text();
  }
  id.SceneID = ExpectNext(reader, JsonToken::Integer).Integer<uint32_t>();
  ExpectNext(reader, JsonToken::EndArray);
}

void IDComponentEncoder::Encode(const void* value, JsonWriter& writer) const {
  const auto& id = *static_cast<const IDcomponent*>(value);
  writer.StartArray();
  // The counterpart of `Decode`, which leaves the scene cleared when it meets a null.
  id.OriginalScene.empty() ? writer.Null() : writer.Value(id.OriginalScene);
  writer.Value(id.SceneID);
  writer.EndArray();
}

void RegisterTypeEncoders(PersistenceContext& context) {
  using TripleInt = ImageWheel::TripleInt;
  context.RegisterEncoder(TypeOf<IDcomponent>(), std::make_unique<IDComponentEncoder>());
  context.RegisterEncoder(TypeOf<Color>(), std::make_unique<ColorEncoder<Color>>());
  context.RegisterEncoder(TypeOf<Color32>(), std::make_unique<ColorEncoder<Color32>>());
  context.RegisterEncoder(TypeOf<List<uint8_t>>(), std::make_unique<ByteArrayEncoder>());
  // The order of the members in these calls is part of the save format. Swapping two of them would
  // load existing files into the wrong members without any error, as the count would still match.
  RegisterNumbers(context, &Vec2::x, &Vec2::y);
  RegisterNumbers(context, &Vec3::x, &Vec3::y, &Vec3::z);
  RegisterNumbers(context, &Rect::x, &Rect::y, &Rect::width, &Rect::height);
  RegisterNumbers(context, &TripleInt::top, &TripleInt::center, &TripleInt::bottom);
}

}  // namespace VudizState::Persistence
