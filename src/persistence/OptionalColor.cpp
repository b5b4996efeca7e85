/*
 * Converts colours between floats, bytes and their two stored forms. The binary form keeps the
 * channel bytes even without a value, while the content form reduces such a colour to null and
 * loses them.
 */
#include "persistence/OptionalColor.h"

#include "persistence/BinaryStream.h"

// Clamping first keeps the product within 0 to 255, so the cast cannot wrap; 0.5 gives 127.5 and
// is stored as 127.
static uint8_t TruncateChannel(float channel) { return static_cast<uint8_t>(ToInt(Clamp01(channel) * 255)); }

OptionalColor::OptionalColor(engine::Color color)
    : HasValue(true),
      Color(TruncateChannel(color.r), TruncateChannel(color.g), TruncateChannel(color.b), TruncateChannel(color.a)) {}

std::optional<engine::Color> OptionalColor::ToOptional() const {
  return HasValue ? std::optional<engine::Color>(Color) : std::nullopt;
}

void OptionalColor::Write(BinaryWriter& writer) const {
  writer.Write<bool>(HasValue);
  for (uint8_t channel : {Color.r, Color.g, Color.b, Color.a}) writer.Write<uint8_t>(channel);
}

void OptionalColor::Read(BinaryReader& reader) {
  HasValue = reader.Read<bool>();
  for (uint8_t* channel : {&Color.r, &Color.g, &Color.b, &Color.a}) *channel = reader.Read<uint8_t>();
}

OptionalColor engine::Codec<OptionalColor>::Read(const Data& data) {
  return data.IsNull() ? OptionalColor() : OptionalColor(Codec<Color32>::Read(data));
}

Data engine::Codec<OptionalColor>::Write(const OptionalColor& value) {
  return value.HasValue ? Codec<Color32>::Write(value.Color) : Data();
}
