#include "online/gifts/GiftSerializationManager.h"

#include "engine/storage/FileSystem.h"
#include "frame/DataAssetUtils.h"
#include "frame/ErrorHandlingUtils.h"
#include "online/gifts/GiftLibrary.h"
#include "online/services/GiftServiceManager.h"
#include "persistence/StateIO.h"

namespace GiftSerializationManager {
namespace {

using GiftState = GiftSaveState::GiftState;

std::optional<GiftsSaveData> saveData;

Shared<GiftSaveState> OwnedGift(const std::string& id) {
  Shared<GiftSaveState> gift = SaveData().Gifts.GetOr(id);
  if (!gift) Log::Error("Invalid gift id: {}", id);
  return gift;
}

template <class Predicate>
List<Shared<GiftSaveState>> OwnedGiftsWhere(Predicate matches) {
  List<Shared<GiftSaveState>> gifts = SaveData().Gifts.Values();
  gifts.RemoveIf([&](const Shared<GiftSaveState>& gift) { return !matches(*gift); });
  return gifts;
}

}  // namespace

Ref<::GiftLibrary> GiftLibrary() { return DataAssetUtils::GetDataAssetFromResourcePath<::GiftLibrary>("GiftLibrary"); }

GiftsSaveData& SaveData() {
  if (!saveData) LoadSaveData();
  return *saveData;
}

void LoadSaveData() {
  std::string bytes = StateIO::ReadGifts();
  try {
    saveData = GiftsSaveData::Load(bytes);
  } catch (const std::exception& error) {
    Log::Error("Failed reading binary stream from gift save file :{}\nwill reset the save file", error.what());
    ErrorHandlingUtils::SendDiagnosticsEvent("Read File Failed", "Error while reading gift data ", error.what());
    StateIO::SetAside({FilePaths::GetGiftsSaveFilePath()});
    saveData.emplace();
  }
}

std::optional<std::string> FileContents() { return saveData ? std::optional(saveData->Save()) : std::nullopt; }

void Save() {
  if (saveData) StateIO::SaveGifts(saveData->Save());
}

void ResetAll() {
  for (const auto& [id, gift] : SaveData().Gifts) {
    gift->IsReset = true;
    gift->ActiveSubContentIndices.Clear();
  }
  Save();
}

Shared<GiftSaveState> SaveGift(const std::string& id, GiftState state, GiftDate startDate, bool isReset) {
  Shared<GiftSaveState>& gift = SaveData().Gifts.GetOrAdd(id);
  if (!gift) gift = MakeShared<GiftSaveState>();
  gift->GiftID = id;
  gift->State = state;
  gift->Date = startDate;
  gift->IsReset = isReset;
  return gift;
}

void UnwrapGift(const std::string& id) {
  if (auto gift = OwnedGift(id)) gift->State = GiftState::Opened;
}

void MarkGiftAsReset(const std::string& id) {
  if (auto gift = OwnedGift(id)) gift->IsReset = true;
}

void MarkGiftAsActive(const std::string& id) {
  if (auto gift = OwnedGift(id)) gift->IsReset = false;
}

void MarkSubGiftAsActive(const std::string& id, int index) {
  auto gift = OwnedGift(id);
  if (gift && !gift->ActiveSubContentIndices.Contains(index)) gift->ActiveSubContentIndices.Add(index);
}

void MarkSubGiftAsReset(const std::string& id, int index) {
  if (auto gift = OwnedGift(id)) gift->ActiveSubContentIndices.Remove(index);
}

bool IsSubGiftActive(const std::string& id, int index) {
  auto gift = OwnedGift(id);
  return gift && gift->ActiveSubContentIndices.Contains(index);
}

bool IsWrapped(const std::string& id) {
  Shared<GiftSaveState> gift = SaveData().Gifts.GetOr(id);
  if (!gift) Log::Error("Gift id {} is missing from GiftSaveData!", id);
  return gift && gift->State == GiftState::Unopened;
}

Ref<Gift> GetGiftFromID(const std::string& id) { return GiftLibrary()->GetGift(id); }

bool AppContainsGiftID(const std::string& id) { return GiftLibrary()->Contains(id); }

bool TryGetShelfGifts(GiftDate month, List<Shared<GiftSaveState>>& gifts) {
  gifts = OwnedGiftsWhere([&](const GiftSaveState& gift) {
    return gift.State == GiftState::Opened && GiftDate::IsSameMonth(gift.Date, month);
  });
  return !gifts.Empty();
}

List<Shared<GiftSaveState>> GetAllResetAndUnopened() {
  return OwnedGiftsWhere([](const GiftSaveState& gift) { return gift.State == GiftState::Unopened && gift.IsReset; });
}

Ref<Gift> ReceiveNextGift() {
  List<GiftServiceManager::GiftInfo>& waiting = GiftServiceManager::unlockableGifts;
  // What the device holds already, listed twice or set out for everyone since the answer came, is not handed out
  // again: that would bring a second item and shut an opened gift.
  waiting.RemoveIf([](const GiftServiceManager::GiftInfo& gift) { return SaveData().Gifts.Contains(gift.giftId); });
  if (waiting.Empty()) {
    Log::Error("Trying to get pending gift when there are none.");
    return nullptr;
  }
  const GiftServiceManager::GiftInfo next = waiting.First();
  const GiftDate date = GiftDate::FromDateTime(Time::ToDateTime(next.startDate));
  // The claim reaches the file on its own, written as not yet placed: should the game end before its item is saved
  // with the location, the post office places it again. What else changed since the last save stays out, since it
  // belongs with the locations' files: a thing put out or thrown away meanwhile would be lost, or come twice.
  try {
    GiftsSaveData stored = GiftsSaveData::Load(StateIO::ReadGifts());
    stored.Gifts.GetOrAdd(next.giftId) = MakeShared<GiftSaveState>(
        GiftSaveState{.GiftID = next.giftId, .State = GiftState::Unopened, .Date = date, .IsReset = true});
    StateIO::SaveGifts(stored.Save());
  } catch (const std::exception& error) {
    Log::Error("The gift {} is not handed out, since the gift file cannot be written: {}", next.giftId, error.what());
    return nullptr;
  }
  SaveGift(next.giftId, GiftState::Unopened, date, false);
  waiting.RemoveAt(0);
  if (Ref<GiftServiceManager> service = GiftServiceManager::I()) service->UnlockGift(next.giftId, true);
  Ref<Gift> received = GetGiftFromID(next.giftId);
  OnReceiveGift.Raise();
  return received;
}

}  // namespace GiftSerializationManager
