#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

namespace svg {

static_assert(std::endian::native == std::endian::little, "Bundles are little-endian");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// CRC-32.
uint32_t Checksum(ByteView bytes);

/// Thrown for bytes that the baker can't have written.
struct DamagedData : std::runtime_error {
  DamagedData() : std::runtime_error("damaged vector data") {}
};

template <class T>
void Append(Bytes& bytes, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* first = reinterpret_cast<const uint8_t*>(&value);
  bytes.insert(bytes.end(), first, first + sizeof(T));
}

/// Reads values one after another, and throws DamagedData rather than pass the
/// end.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : rest(bytes) {}

  template <class T>
  T Read() {
    static_assert(std::is_trivially_copyable_v<T>);
    if (rest.size() < sizeof(T)) throw DamagedData();
    T value;
    std::memcpy(&value, rest.data(), sizeof(T));
    rest = rest.subspan(sizeof(T));
    return value;
  }

  /// Reads the length of a list whose elements take at least `elementSize`
  /// bytes each.
  size_t ReadCount(size_t elementSize) {
    const size_t count = Read<uint32_t>();
    if (count > rest.size() / elementSize) throw DamagedData();
    return count;
  }

 private:
  ByteView rest;
};

}  // namespace svg
