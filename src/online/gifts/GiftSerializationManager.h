#pragma once

#include <optional>
#include <string>

#include "online/gifts/GiftsSaveData.h"

class Gift;
class GiftLibrary;

/// The store of the player's gifts. Changes reach the file at the next save, in one commit with the locations' files,
/// since they tell which gifts have their items in the locations. An unknown id is a logged error.
namespace GiftSerializationManager {

Ref<::GiftLibrary> GiftLibrary();
/// Read at first use.
GiftsSaveData& SaveData();
/// A damaged file is set aside, and the gifts whose things the saves hold are the child's again.
void LoadSaveData();
/// What the file is to hold: nothing while it has not been read.
std::optional<std::string> FileContents();
/// Writes the file on its own. Does nothing while the file has not been read.
void Save();
/// Marks every gift as missing from the world, and saves.
void ResetAll();

/// Makes or updates a gift's record.
Shared<GiftSaveState> SaveGift(const std::string& id, GiftSaveState::GiftState state, GiftDate startDate, bool isReset);
void UnwrapGift(const std::string& id);
void MarkGiftAsReset(const std::string& id);
void MarkGiftAsActive(const std::string& id);
void MarkSubGiftAsActive(const std::string& id, int index);
void MarkSubGiftAsReset(const std::string& id, int index);
bool IsSubGiftActive(const std::string& id, int index);
bool IsWrapped(const std::string& id);

Ref<Gift> GetGiftFromID(const std::string& id);
bool AppContainsGiftID(const std::string& id);
/// Replaces `gifts` with the opened gifts of a month, and tells whether there are any.
bool TryGetShelfGifts(GiftDate month, List<Shared<GiftSaveState>>& gifts);
List<Shared<GiftSaveState>> GetAllResetAndUnopened();

/// Hands out the earliest gift that waits, or null when none does or the gift file cannot be written. The gift is in
/// the file, as one still to be placed, before the server hears of it, so it is never lost nor handed out twice. The
/// file gets that gift alone: the rest of the store waits for the next save.
Ref<Gift> ReceiveNextGift();
/// After every gift handed out.
inline Event<> OnReceiveGift;

}  // namespace GiftSerializationManager
