#include "online/gifts/GiftsSaveData.h"

#include <bit>

#include "persistence/BinaryStream.h"

constexpr int kGiftFileVersion = 39;
constexpr size_t kSmallestGiftFile = 256;

void GiftSaveState::Save(BinaryWriter& writer) const {
  writer.WriteText(GiftID);
  writer.Write<int32_t>(static_cast<int32_t>(State));
  Date.Write(writer);
  writer.Write<bool>(IsReset);
  writer.Write<int32_t>(ActiveSubContentIndices.Count());
  for (int index : ActiveSubContentIndices) writer.Write<int32_t>(index);
}

GiftSaveState GiftSaveState::Load(BinaryReader& reader) {
  GiftSaveState gift;
  gift.GiftID = reader.ReadText();
  gift.State = static_cast<GiftState>(reader.Read<int32_t>());
  gift.Date = GiftDate::Load(reader);
  gift.IsReset = reader.Read<bool>();
  for (int count = reader.ReadCount(); count > 0; --count) gift.ActiveSubContentIndices.Add(reader.Read<int32_t>());
  return gift;
}

std::string GiftsSaveData::Save() const {
  BinaryWriter writer;
  writer.Write<int32_t>(kGiftFileVersion);
  writer.Write<int32_t>(Gifts.Count());
  for (const auto& [id, gift] : Gifts) {
    writer.WriteText(id);
    gift->Save(writer);
  }
  // The format pads with zeros to a power of two.
  std::string bytes = writer.Bytes();
  bytes.resize(std::bit_ceil(std::max(bytes.size(), kSmallestGiftFile)));
  return bytes;
}

GiftsSaveData GiftsSaveData::Load(std::string_view bytes) {
  GiftsSaveData data;
  if (bytes.empty()) return data;
  BinaryReader reader(bytes);
  reader.Read<int32_t>();  // All versions read alike.
  for (int count = reader.ReadCount(); count > 0; --count) {
    std::string id = reader.ReadText();
    data.Gifts.Add(id, MakeShared<GiftSaveState>(GiftSaveState::Load(reader)));
  }
  return data;
}
