#include "online/gifts/GiftsSaveData.h"

#include <bit>

#include "engine/storage/FormatError.h"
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

namespace {

/// Gift ids are the names of the gifts' assets, in ASCII.
bool IsGiftID(std::string_view id) {
  return !id.empty() && std::ranges::all_of(id, [](char c) { return c > ' ' && c < 0x7f; });
}

/// What no build writes, such as the zeros after the last gift read as one more, is damage.
void CheckMakesSense(const std::string& key, const GiftSaveState& gift) {
  auto damaged = [&](std::string_view what) {
    throw engine::FormatError(fmt::format("The gift {} has {}", key, what));
  };
  if (!IsGiftID(key)) damaged("no id that a gift can have");
  if (gift.GiftID != key) damaged(fmt::format("the id {} of another", gift.GiftID));
  if (gift.State != GiftSaveState::GiftState::Unopened && gift.State != GiftSaveState::GiftState::Opened)
    damaged(fmt::format("the state {}", static_cast<int>(gift.State)));
  for (int index : gift.ActiveSubContentIndices) {
    if (index < 0) damaged(fmt::format("the part {}", index));
  }
}

}  // namespace

GiftsSaveData GiftsSaveData::Load(std::string_view bytes) {
  GiftsSaveData data;
  if (bytes.empty()) return data;
  BinaryReader reader(bytes);
  reader.Read<int32_t>();  // All versions read alike.
  for (int count = reader.ReadCount(); count > 0; --count) {
    std::string id = reader.ReadText();
    auto gift = MakeShared<GiftSaveState>(GiftSaveState::Load(reader));
    CheckMakesSense(id, *gift);
    if (data.Gifts.Contains(id)) throw engine::FormatError(fmt::format("The gift {} is there twice", id));
    data.Gifts.Add(id, std::move(gift));
  }
  // The writer fills its buffer up with zeros, and nothing else follows the gifts.
  if (std::ranges::any_of(reader.Rest(), [](char byte) { return byte != 0; }))
    throw engine::FormatError("The gift file goes on after its last gift");
  return data;
}
