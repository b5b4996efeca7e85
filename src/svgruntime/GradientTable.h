#pragma once

#include "svgruntime/Bytes.h"

namespace svg {

/// The file "Gradients/gradient_info": the hash of the gradient in each row of
/// the shared gradient texture, in rising order from the bottom row.
class GradientTable {
 public:
  static constexpr int kTextureWidth = 256;

  GradientTable() = default;
  /// A damaged file gives an empty table.
  explicit GradientTable(ByteView file);

  /// The texture coordinate of the middle of a gradient's row; 0 for an unknown
  /// gradient.
  float Offset(uint32_t hash) const;

  static Bytes Encode(std::span<const uint32_t> sortedHashes);

 private:
  std::vector<uint32_t> hashes;
};

}  // namespace svg
