#pragma once

#include <optional>
#include <string>

#include "frame/Singleton.h"
#include "online/server/KeloServerAPI.h"

struct GiftSaveState;
class Gift;

/// Keeps the device in step with the server's gift calendar: while online it asks which gifts can be received now and
/// which this account has received, and reports the gifts the device holds that the server does not know of yet.
/// Without a game server, or offline, it sends nothing.
class GiftServiceManager : public Singleton<GiftServiceManager> {
 public:
  /// One entry of the server's lists.
  struct GiftInfo {
    std::string giftId;  ///< A gift asset's name.
    UtcTime startDate;
    UtcTime endDate;
    int requiredVersion = 0;
  };

  /// Applies the server's answers.
  class IGiftService {
   public:
    virtual ~IGiftService() = default;
    virtual void GiftRequestCallback(const KeloServerAPI::Response& response) = 0;
  };

  class GiftService : public IGiftService {
   public:
    void GiftRequestCallback(const KeloServerAPI::Response& response) override;
    /// What the device holds that the server's list of received gifts lacks.
    static void CompileUnsyncedGifts(const List<GiftInfo>& serverUnlocked,
                                     const Table<std::string, Shared<GiftSaveState>>& stored);
  };

  static constexpr const char* kUnsyncedGiftsKey = "unsynced_gifts";
  static constexpr float kPollInterval = 300;       ///< Seconds after any poll.
  static constexpr float kAnsweredInterval = 3600;  ///< Seconds after a good answer.
  static constexpr int kCacheMaxAge = 600;          ///< Seconds.

  /// What the child can receive now, earliest start first.
  static inline List<GiftInfo> unlockableGifts;
  /// What the server says this account has received, by id.
  static inline Table<std::string, GiftInfo> unlockedGifts;
  /// What still has to be reported; none until read or built.
  static inline std::optional<List<std::string>> unsyncedGifts;
  /// Game time of the next poll.
  static inline float nextGiftRequestTime = 0;

  GiftServiceManager() : giftService_(MakeShared<GiftService>()) {}

  /// Sends one request; with an id, that gift is reported as received too.
  void UnlockGift(const std::optional<std::string>& giftId, bool clearCache);
  void GetGifts() { UnlockGift(std::nullopt, false); }
  void GiftRequestCallback(const KeloServerAPI::Response& response) { giftService_->GiftRequestCallback(response); }

  static void ForceNewGiftRequest() { nextGiftRequestTime = 0; }
  static bool HasUnlockableGifts() { return !unlockableGifts.Empty(); }
  static void ClearUnlockableGifts() { unlockableGifts.Clear(); }
  static bool HasUnsyncedGifts() { return unsyncedGifts && !unsyncedGifts->Empty(); }
  static void ReadUnsyncedGifts();
  static void WriteUnsyncedGifts();
  static void AddToUnlockables(const Gift& gift);
  static void SortUnlockables();
  static int GiftInfoSorter(const GiftInfo& a, const GiftInfo& b);

  /// Reads one entry of the server's lists. None when it is unreadable; an entry whose fields are out of bounds reads
  /// with an empty id, which no gift has.
  static std::optional<GiftInfo> ReadGiftInfo(const Data& entry);

 protected:
  void OnCreate() override { ReadUnsyncedGifts(); }

 private:
  void Tick() override;
  static void Send(const std::optional<std::string>& giftId, bool clearCache);

  Shared<IGiftService> giftService_;
};
