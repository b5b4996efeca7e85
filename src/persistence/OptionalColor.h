#pragma once

#include <optional>

#include "engine/Engine.h"

class BinaryReader;
class BinaryWriter;

/// A colour in bytes that may be absent, and then still remembers its bytes. In content: a colour, or null.
struct OptionalColor {
  OptionalColor() = default;
  OptionalColor(Color32 color) : HasValue(true), Color(color) {}
  /// Channels are truncated, not rounded.
  OptionalColor(engine::Color color);
  OptionalColor(std::optional<engine::Color> color) : OptionalColor(color ? OptionalColor(*color) : OptionalColor()) {}

  bool HasValue = false;
  Color32 Color;

  std::optional<engine::Color> ToOptional() const;
  void Write(BinaryWriter& writer) const;
  void Read(BinaryReader& reader);

  bool operator==(const OptionalColor&) const = default;
};

namespace engine {
DECLARE_CODEC(OptionalColor);
}
