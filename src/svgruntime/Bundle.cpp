/*
 * Packs drawings into one indexed file and finds them again by name hash. EncodeDrawing makes the
 * bytes of one drawing, and Encode puts the index in front of them all. A Bundle reads the index
 * first, from its copy or through a Reader; Find then locates, checks and decodes a single
 * drawing. Writing and reading must keep the same field order. Damage met while parsing is thrown
 * as DamagedData and caught here, leaving no entries or no drawing.
 */
#include "svgruntime/Bundle.h"

#include <algorithm>
#include <cmath>

namespace svg {
namespace {

constexpr std::array<char, 4> kBundleMagic{'S', 'V', 'B', '1'};
// A solid shape without contours: three single bytes, four for the color and four for the contour
// count.
constexpr size_t kSmallestShapeSize = 11;
constexpr float kFarthestCoordinate = 1e6f;
using StoredPoint = std::array<float, 3>;

void AppendCount(Bytes& bytes, size_t count) { Append(bytes, static_cast<uint32_t>(count)); }

void AppendContours(Bytes& bytes, const std::vector<Contour>& contours) {
  AppendCount(bytes, contours.size());
  for (const Contour& contour : contours) {
    AppendCount(bytes, contour.size());
    for (const Point& point : contour) Append(bytes, StoredPoint{point.position.x, point.position.y, point.detail});
  }
}

std::vector<Contour> ReadContours(ByteReader& reader) {
  // Each contour takes at least its own four-byte count, so 40 remaining bytes allow ten at most.
  // A damaged count is thus refused before it can ask for a huge allocation.
  std::vector<Contour> contours(reader.ReadCount(sizeof(uint32_t)));
  for (Contour& contour : contours) {
    contour.resize(reader.ReadCount(sizeof(StoredPoint)));
    for (Point& point : contour) {
      const auto [x, y, detail] = reader.Read<StoredPoint>();
      // Phrased as a negation so that NaN, which fails every comparison, is refused along with
      // infinity and values that are too large.
      if (!(std::abs(x) < kFarthestCoordinate && std::abs(y) < kFarthestCoordinate)) throw DamagedData();
      point = {{x, y}, detail};
    }
  }
  return contours;
}

Shape ReadShape(ByteReader& reader) {
  Shape shape;
  Paint& paint = shape.paint;
  paint.kind = reader.Read<PaintKind>();
  // Checked before the kind decides whether gradient fields follow. A kind added after Radial
  // would be refused here.
  if (paint.kind > PaintKind::Radial) throw DamagedData();
  // Read as a byte and compared, because a bool must not be filled with a byte other than 0 or 1.
  paint.translucent = reader.Read<uint8_t>() != 0;
  shape.userType = reader.Read<uint8_t>();
  paint.color = reader.Read<decltype(paint.color)>();
  if (paint.kind != PaintKind::Solid) {
    paint.gradientHash = reader.Read<uint32_t>();
    paint.parameters = reader.Read<decltype(paint.parameters)>();
  }
  shape.contours = ReadContours(reader);
  return shape;
}

}  // namespace

Bundle::Bundle(ByteView file) : bytes(file.begin(), file.end()), size(bytes.size()) { ReadIndex(bytes); }

Bundle::Bundle(Reader reader, uint64_t fileSize) : read(std::move(reader)), size(fileSize) {
  constexpr size_t kHead = sizeof(kBundleMagic) + sizeof(uint32_t);
  // A file shorter than the head gives a short index, which ReadIndex then treats as damaged.
  Bytes index(std::min<uint64_t>(size, kHead));
  if (!read(0, index)) {
    indexRead = false;
    return;
  }
  if (index.size() == kHead) {
    // The count is checked against the file as a whole before the index is read.
    uint32_t count = 0;
    std::memcpy(&count, index.data() + sizeof(kBundleMagic), sizeof count);
    // A 100-byte file has room for (100 - 8) / 16 = 5 entries, so a count of 6 ends here without
    // any. indexRead stays true, since the reader itself didn't fail.
    if (count > (size - kHead) / sizeof(Entry)) return;
    index.resize(kHead + count * sizeof(Entry));
    if (!read(kHead, std::span(index).subspan(kHead))) {
      indexRead = false;
      return;
    }
  }
  ReadIndex(index);
}

void Bundle::ReadIndex(ByteView index) {
  try {
    ByteReader reader(index);
    if (reader.Read<std::array<char, 4>>() != kBundleMagic) throw DamagedData();
    entries.resize(reader.ReadCount(sizeof(Entry)));
    for (Entry& entry : entries) entry = reader.Read<Entry>();
    // Find searches by halves, which works only on sorted hashes.
    if (!std::ranges::is_sorted(entries, {}, &Entry::nameHash)) throw DamagedData();
  } catch (const DamagedData&) {
    // Some entries may already be filled in when the damage shows, so all are dropped.
    entries.clear();
  }
}

std::optional<Drawing> Bundle::Find(uint32_t nameHash) const {
  const auto entry = std::ranges::lower_bound(entries, nameHash, {}, &Entry::nameHash);
  if (entry == entries.end() || entry->nameHash != nameHash) return std::nullopt;
  // Subtracting after the first test can't go below zero, whereas adding could wrap in 32 bits:
  // 4294967290 + 10 would become 4 and seem to fit.
  if (entry->offset > size || entry->size > size - entry->offset) return std::nullopt;
  Bytes readNow;
  if (read) {
    readNow.resize(entry->size);
    if (!read(entry->offset, readNow)) return std::nullopt;
  }
  // Only a view, so readNow has to outlive the decoding below.
  const ByteView encoded = read ? ByteView(readNow) : ByteView(bytes).subspan(entry->offset, entry->size);
  if (Checksum(encoded) != entry->checksum) return std::nullopt;

  try {
    ByteReader reader(encoded);
    Drawing drawing;
    drawing.shapes.resize(reader.ReadCount(kSmallestShapeSize));
    for (Shape& shape : drawing.shapes) shape = ReadShape(reader);
    drawing.outline = ReadContours(reader);
    return drawing;
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

Bytes Bundle::EncodeDrawing(const Drawing& drawing) {
  Bytes encoded;
  AppendCount(encoded, drawing.shapes.size());
  for (const auto& [paint, userType, contours] : drawing.shapes) {
    Append(encoded, paint.kind);
    Append(encoded, paint.translucent);
    Append(encoded, userType);
    Append(encoded, paint.color);
    // ReadShape makes the same choice by kind, so a solid paint must leave these fields out.
    if (paint.kind != PaintKind::Solid) {
      Append(encoded, paint.gradientHash);
      Append(encoded, paint.parameters);
    }
    AppendContours(encoded, contours);
  }
  AppendContours(encoded, drawing.outline);
  return encoded;
}

Bytes Bundle::Encode(const std::map<uint32_t, Bytes>& drawings) {
  Bytes file;
  Append(file, kBundleMagic);
  AppendCount(file, drawings.size());
  // Drawings begin right after the index. Two of them start at 8 + 2 * 16 = 40, and if the first
  // takes 100 bytes the second lies at 140.
  auto offset = static_cast<uint32_t>(file.size() + drawings.size() * sizeof(Entry));
  for (const auto& [nameHash, encoded] : drawings) {
    const auto size = static_cast<uint32_t>(encoded.size());
    Append(file, Entry{nameHash, offset, size, Checksum(encoded)});
    offset += size;
  }
  // The map runs in ascending hash order both times, so the index is sorted and the bytes lie
  // where the offsets say.
  for (const auto& [nameHash, encoded] : drawings) file.insert(file.end(), encoded.begin(), encoded.end());
  return file;
}

}  // namespace svg
