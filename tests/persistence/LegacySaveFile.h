#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Writes a location's save file in the binary format of old versions of the game, field by field as that format
/// lays them out. The game reads the format and never writes it: this writer is the tests' own, and knows nothing of
/// records. Numbers are little-endian.
class LegacySaveFile {
 public:
  static constexpr uint32_t kAbsent = 0xFFFFFFFF;

  LegacySaveFile(int32_t version, std::vector<std::string> palette) : version_(version), palette_(std::move(palette)) {}

  int32_t Version() const { return version_; }

  /// Begins a record: the next fields are its body.
  LegacySaveFile& Record(uint32_t typeId) {
    ++records_;
    return UInt(typeId);
  }

  /// Counts what follows as one more entry, in a file whose list holds other entries than records.
  LegacySaveFile& Entry() {
    ++records_;
    return *this;
  }

  LegacySaveFile& Int(int32_t value) { return Raw(value); }
  LegacySaveFile& UInt(uint32_t value) { return Raw(value); }
  LegacySaveFile& Byte(uint8_t value) { return Raw(value); }
  LegacySaveFile& Bool(bool value) { return Byte(value ? 1 : 0); }
  LegacySaveFile& Float(float value) { return Raw(value); }
  LegacySaveFile& Double(double value) { return Raw(value); }
  /// Its length in UTF-16 code units, which for ASCII is its length in bytes.
  LegacySaveFile& Text(std::string_view utf8, std::optional<int32_t> units = std::nullopt) {
    Int(units.value_or(static_cast<int32_t>(utf8.size())));
    body_ += utf8;
    return *this;
  }
  /// The number of a text in the palette, or none.
  LegacySaveFile& Palette(uint32_t index) { return UInt(index); }
  LegacySaveFile& Id(uint32_t number, uint32_t sceneInPalette) { return UInt(number).Palette(sceneInPalette); }
  LegacySaveFile& NoId() { return UInt(kAbsent); }
  LegacySaveFile& Vector2(float x, float y) { return Float(x).Float(y); }
  LegacySaveFile& Color(float r, float g, float b, float a) { return Float(r).Float(g).Float(b).Float(a); }
  LegacySaveFile& Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return Byte(r).Byte(g).Byte(b).Byte(a); }

  /// The version, the palette, the number of records and the records.
  std::string Bytes() const {
    LegacySaveFile head(version_, {});
    head.Int(version_).Int(static_cast<int32_t>(palette_.size()));
    for (const std::string& text : palette_) head.Text(text);
    head.Int(records_);
    return head.body_ + body_;
  }

 private:
  template <class T>
  LegacySaveFile& Raw(T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    body_.append(bytes, sizeof value);
    return *this;
  }

  int32_t version_;
  std::vector<std::string> palette_;
  int32_t records_ = 0;
  std::string body_;
};
