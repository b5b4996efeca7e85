#pragma once

#include <functional>
#include <map>
#include <optional>

#include "svgruntime/Bytes.h"
#include "svgruntime/Drawing.h"

namespace svg {

/// The contents of a ".svgbundle" file. All numbers are little-endian, and
/// every list starts with a 32-bit length.
///
///     file      "SVB1", list of entry (sorted by name hash), the drawings
///     entry     name hash, offset in the file, size, CRC-32 of the drawing's
///     bytes drawing   list of shape, list of contour (the outline) shape paint
///     kind, translucent, user type (a byte each), RGBA, [gradient hash, 6
///     floats], list of contour contour   list of (x, y, detail) floats
class Bundle {
 public:
  /// Fills `into` with the file's bytes from `offset` on. False when the file is shorter or cannot be read.
  using Reader = std::function<bool(uint64_t offset, std::span<uint8_t> into)>;

  Bundle() = default;
  /// Copies the file. One whose index is damaged holds no drawings.
  explicit Bundle(ByteView file);
  /// Reads the index of a file of `size` bytes now, and each drawing as it is asked for, so that only the drawings
  /// in use take memory. One whose index is damaged or cannot be read holds no drawings.
  Bundle(Reader read, uint64_t size);

  /// False when the reader failed before the whole index was read, so that the file may be tried again.
  bool IndexWasRead() const { return indexRead; }

  /// Nothing when the drawing is missing or damaged.
  std::optional<Drawing> Find(uint32_t nameHash) const;

  static Bytes EncodeDrawing(const Drawing& drawing);
  /// Makes a file of encoded drawings, by name hash.
  static Bytes Encode(const std::map<uint32_t, Bytes>& drawings);

 private:
  struct Entry {
    uint32_t nameHash, offset, size, checksum;
  };

  void ReadIndex(ByteView index);

  Bytes bytes;  ///< The whole file, when it was copied.
  Reader read;  ///< Or where it is read from.
  uint64_t size = 0;
  bool indexRead = true;
  std::vector<Entry> entries;
};

}  // namespace svg
