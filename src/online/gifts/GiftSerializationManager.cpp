/*
 * Keeps the record of the gifts that the child owns, in one table that is loaded on first use. A
 * received gift is Unopened until UnwrapGift makes it Opened; IsReset tells separately that its
 * item is not placed. The marking functions change memory alone, while Save, ResetAll and
 * ReceiveNextGift write the file. If the file's bytes cannot be decoded, the table is rebuilt from
 * the things found in the saved scenes.
 */
#include "online/gifts/GiftSerializationManager.h"

#include <map>
#include <set>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Files.h"
#include "frame/DataAssetUtils.h"
#include "frame/ErrorHandlingUtils.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "online/gifts/GiftLibrary.h"
#include "online/services/GiftServiceManager.h"
#include "persistence/SceneFile.h"
#include "persistence/StateDict.h"
#include "persistence/StateIO.h"
#include "persistence/VimoSerialization.h"

namespace GiftSerializationManager {
namespace {

using GiftState = GiftSaveState::GiftState;

// Empty until something asks for the table, which tells Save and FileContents that there is
// nothing to write.
std::optional<GiftsSaveData> saveData;

// An unknown id is logged and gives null, which each caller tests. No record is made for it.
Shared<GiftSaveState> OwnedGift(const std::string& id) {
  Shared<GiftSaveState> gift = SaveData().Gifts.GetOr(id);
  if (!gift) Log::Error("Invalid gift id: {}", id);
  return gift;
}

template <class Predicate>
List<Shared<GiftSaveState>> OwnedGiftsWhere(Predicate matches) {
  // The list is separate from the table, but its records are shared, so a change to one of them
  // reaches the saved data.
  List<Shared<GiftSaveState>> gifts = SaveData().Gifts.Values();
  gifts.RemoveIf([&](const Shared<GiftSaveState>& gift) { return !matches(*gift); });
  return gifts;
}

/// Calls `visit` with every record that the saves hold: the tables in memory, and the files of the scenes not read.
template <class Visit>
void ForEachSavedRecord(Visit visit) {
  const Shared<PlaysetApp> app = PlaysetPlugin::GetCurrentApp();
  List<Shared<PlaysetScene>> scenes = app ? app->Scenes : List<Shared<PlaysetScene>>();
  scenes.Add(PlaysetScene::SidewalkScene());
  scenes.Add(PlaysetScene::CacheScene());
  std::set<std::string> inMemory;
  for (const Shared<PlaysetScene>& scene : scenes) {
    if (!scene || !scene->ActiveStateDictIsPopulated()) continue;
    // The file whose stem equals this title is skipped below, or the scene's things would be
    // visited twice.
    inMemory.insert(scene->Title);
    for (const Shared<SaveRecord>& record : scene->GetOrPopulateActiveStateDict().Values()) visit(*record);
  }
  try {
    for (const std::filesystem::path& file : FilePaths::GetAllActiveStatePaths()) {
      if (file.extension() != VimoSerialization::SAVE_FILE_EXTENSION || inMemory.contains(file.stem().string()))
        continue;
      // A file that fails costs only its own records, and the loop goes on to the next. A failure
      // to list the files is caught outside, and keeps what was visited before.
      try {
        for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(file))) visit(*record);
      } catch (const std::exception& error) {
        Log::Warning("{} tells nothing of the gifts it holds: {}", file.string(), error.what());
      }
    }
  } catch (const FileError& error) {
    Log::Warning("The saves tell nothing of the gifts they hold: {}", error.what());
  }
}

/// After the file was lost: the gifts whose things a save holds are the child's, and are not placed again. Their
/// state is read from where the things are, and a gift left without a thing but with a part in the world (a sub-gift)
/// is placed again, without that part.
void TakeBackTheGiftsThatTheSavesHold() {
  struct Thing {
    std::string giftID;
    int part = -1;  ///< A sub-gift's index, or -1 for the gift itself.
  };
  std::map<std::string, Thing> byTemplate;
  std::set<std::string> wrappers;
  const Ref<::GiftLibrary> library = GiftLibrary();
  if (!library) return;
  for (const Ref<Gift>& gift : library->GetAllGifts()) {
    if (!gift) continue;
    // A gift's own template overwrites an entry, while a part's gives way to one already there. A
    // template used both ways therefore counts as the gift itself, whichever comes first.
    if (gift->Template.HasReference()) byTemplate[gift->Template.KeloTemplateGUID] = {gift->Name};
    for (int i = 0; i < gift->ContainerGiftContents.Count(); ++i) {
      const KeloTemplateReference& part = gift->ContainerGiftContents[i].Template;
      if (part.HasReference()) byTemplate.try_emplace(part.KeloTemplateGUID, Thing{gift->Name, i});
    }
    if (gift->OptionalUniqueWrapping.HasReference()) wrappers.insert(gift->OptionalUniqueWrapping.KeloTemplateGUID);
  }
  for (const auto* list :
       {&library->commonWrappings, &library->commonWrappingsPet, &library->legendaryWrappings,
        &library->legendaryWrappingsPet, &library->christmasWrappings, &library->christmasWrappingsPet}) {
    for (const KeloTemplateReference& wrapper : *list) wrappers.insert(wrapper.KeloTemplateGUID);
  }

  // Holds the template of every record that has one, not just of gifts. What a thing lies in may
  // be visited after the thing, so parents are looked up only when the pass is over.
  std::map<IDcomponent, std::string> templates;
  List<std::pair<Thing, std::optional<IDcomponent>>> found;  // With what each thing lies in.
  ForEachSavedRecord([&](const SaveRecord& record) {
    const std::string& guid = record.serializableSaveState.TemplateGUID;
    if (guid.empty()) return;
    templates.emplace(record.ID(), guid);
    const auto thing = byTemplate.find(guid);
    if (thing == byTemplate.end()) return;
    const auto* base = dynamic_cast<const BaseRecord*>(&record);
    found.Add({thing->second, base ? base->parentID : std::nullopt});
  });

  auto dateOf = [&](const std::string& id) {
    try {
      return Gift::ParseStringAsGiftDate(id);
    } catch (const std::exception&) {
      // A name without a date must not stop the recovery, so the gift gets a fixed day.
      return GiftDate{2000, 1, 1};
    }
  };
  int taken = 0;
  for (const auto& [thing, parent] : found) {
    Shared<GiftSaveState>& gift = saveData->Gifts.GetOrAdd(thing.giftID);
    if (!gift) {
      // Starts as opened and not placed, which what is found then corrects. If only part 2 turns
      // up, the gift ends as Opened, reset, with 2 active. If its own item turns up inside a
      // wrapper, it ends as Unopened and not reset. The order of the finds does not matter.
      gift = MakeShared<GiftSaveState>(GiftSaveState{
          .GiftID = thing.giftID, .State = GiftState::Opened, .Date = dateOf(thing.giftID), .IsReset = true});
      ++taken;
    }
    if (thing.part >= 0) {
      if (!gift->ActiveSubContentIndices.Contains(thing.part)) gift->ActiveSubContentIndices.Add(thing.part);
      continue;
    }
    gift->IsReset = false;
    // A parent without a known template counts as no wrapper, and the gift stays opened.
    const auto around = parent ? templates.find(*parent) : templates.end();
    if (around != templates.end() && wrappers.contains(around->second)) gift->State = GiftState::Unopened;
  }
  if (taken) Log::Warning("{} gifts whose things the saves hold are the child's again", taken);
}

}  // namespace

Ref<::GiftLibrary> GiftLibrary() { return DataAssetUtils::GetDataAssetFromResourcePath<::GiftLibrary>("GiftLibrary"); }

GiftsSaveData& SaveData() {
  if (!saveData) LoadSaveData();
  return *saveData;
}

void LoadSaveData() {
  // Stands outside the try, so an exception from reading goes to the caller. Only bytes that were
  // read but cannot be decoded lead to the file being set aside.
  std::string bytes = StateIO::ReadGifts();
  try {
    saveData = GiftsSaveData::Load(bytes);
  } catch (const std::exception& error) {
    Log::Error("Failed reading binary stream from gift save file :{}\nwill reset the save file", error.what());
    ErrorHandlingUtils::SendDiagnosticsEvent("Read File Failed", "Error while reading gift data ", error.what());
    StateIO::SetAside({FilePaths::GetGiftsSaveFilePath()});
    // Must come before the recovery, which writes straight into this table.
    saveData.emplace();
    TakeBackTheGiftsThatTheSavesHold();
  }
}

// Nothing when the table was never loaded, as opposed to the bytes of an empty table.
std::optional<std::string> FileContents() { return saveData ? std::optional(saveData->Save()) : std::nullopt; }

void Save() {
  if (saveData) StateIO::SaveGifts(saveData->Save());
}

// The gifts stay owned, and opened or unopened as they were; only their items and parts count as
// no longer placed.
void ResetAll() {
  for (const auto& [id, gift] : SaveData().Gifts) {
    gift->IsReset = true;
    gift->ActiveSubContentIndices.Clear();
  }
  Save();
}

Shared<GiftSaveState> SaveGift(const std::string& id, GiftState state, GiftDate startDate, bool isReset) {
  // A new id gets an empty slot, filled on the next line. An existing record is overwritten in
  // place but keeps its active parts. Nothing reaches the file until Save.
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
  // An index is listed once at most, however often its part is marked.
  if (gift && !gift->ActiveSubContentIndices.Contains(index)) gift->ActiveSubContentIndices.Add(index);
}

void MarkSubGiftAsReset(const std::string& id, int index) {
  if (auto gift = OwnedGift(id)) gift->ActiveSubContentIndices.Remove(index);
}

bool IsSubGiftActive(const std::string& id, int index) {
  auto gift = OwnedGift(id);
  return gift && gift->ActiveSubContentIndices.Contains(index);
}

// An unknown id is logged and counts as not wrapped.
bool IsWrapped(const std::string& id) {
  Shared<GiftSaveState> gift = SaveData().Gifts.GetOr(id);
  if (!gift) Log::Error("Gift id {} is missing from GiftSaveData!", id);
  return gift && gift->State == GiftState::Unopened;
}

Ref<Gift> GetGiftFromID(const std::string& id) { return GiftLibrary()->GetGift(id); }

bool AppContainsGiftID(const std::string& id) { return GiftLibrary()->Contains(id); }

bool TryGetShelfGifts(GiftDate month, List<Shared<GiftSaveState>>& gifts) {
  // Replaces whatever the caller's list held, also when the result is false. Unopened gifts are
  // left out, and the day is ignored: a gift of 24 December 2020 matches any date in that month of
  // that year.
  gifts = OwnedGiftsWhere([&](const GiftSaveState& gift) {
    return gift.State == GiftState::Opened && GiftDate::IsSameMonth(gift.Date, month);
  });
  return !gifts.Empty();
}

// Finds the gifts that were claimed but have no item in the world, such as one whose claim was
// written by ReceiveNextGift just before the game ended.
List<Shared<GiftSaveState>> GetAllResetAndUnopened() {
  return OwnedGiftsWhere([](const GiftSaveState& gift) { return gift.State == GiftState::Unopened && gift.IsReset; });
}

// Writes the claim to the file first, and only then changes memory, the waiting list and the
// service. If the write fails, the result is null and the gift still waits, so a later call can
// try again.
Ref<Gift> ReceiveNextGift() {
  List<GiftServiceManager::GiftInfo>& waiting = GiftServiceManager::unlockableGifts;
  // What the device holds already, listed twice or set out for everyone since the answer came, is not handed out
  // again: that would bring a second item and shut an opened gift.
  waiting.RemoveIf([](const GiftServiceManager::GiftInfo& gift) { return SaveData().Gifts.Contains(gift.giftId); });
  if (waiting.Empty()) {
    Log::Error("Trying to get pending gift when there are none.");
    return nullptr;
  }
  // A copy, since RemoveAt below takes the entry out of the list while its id is still needed.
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
  // Memory says placed, unlike the file, since the caller now gets the gift to put out. The two
  // agree again at the next Save.
  SaveGift(next.giftId, GiftState::Unopened, date, false);
  waiting.RemoveAt(0);
  // Without a service this step is skipped, and the record just made still keeps the gift from
  // being handed out twice.
  if (Ref<GiftServiceManager> service = GiftServiceManager::I()) service->UnlockGift(next.giftId, true);
  Ref<Gift> received = GetGiftFromID(next.giftId);
  // Raised last, so that listeners find the gift in the table and no longer in the waiting list.
  OnReceiveGift.Raise();
  return received;
}

}  // namespace GiftSerializationManager
