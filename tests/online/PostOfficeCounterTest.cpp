#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Files.h"
#include "engine/web/Network.h"
#include "host/DesktopHost.h"
#include "host/ServiceSettings.h"
#include "objects/Item.h"
#include "online/gifts/GiftBehaviour.h"
#include "online/gifts/GiftLibrary.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/gifts/PostOfficeGiftButton.h"
#include "online/server/KeloServerAPI.h"
#include "online/server/WexoTokenProvider.h"
#include "online/services/GiftServiceManager.h"
#include "persistence/FilePaths.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tappables/EffectObject.h"
#include "tests/online/PaperGifts.h"
#include "tests/puzzles/Yard.h"
#include "tests/support/StandInServer.h"

namespace {

using GiftState = GiftSaveState::GiftState;
using State = PostOfficeGiftButton::InteractionState;

/// The claim counter of a game whose library holds a drum and a kite, each in paper, talking to the stand-in server.
class ClaimCounter : public Yard {
 protected:
  ClaimCounter() {
    // The kite comes first here though its date is the later one, so a result in order of date
    // cannot come from the library's order. The test of the damaged file relies on kite being
    // index 0 and drum index 1.
    library = AddPaperGifts(world, {"Kite_261103", "Drum_261001"});
    GiftSerializationManager::LoadSaveData();
    // These are static and would otherwise bring gifts and a request time over from an earlier
    // test.
    GiftServiceManager::unlockableGifts.Clear();
    GiftServiceManager::unlockedGifts.Clear();
    GiftServiceManager::unsyncedGifts.reset();
    GiftServiceManager::nextGiftRequestTime = 0;

    Host::Install(std::make_unique<DesktopHost>());
    Network::Pretend(Reachability::LocalAreaNetwork);
    KeloServerAPI::Init(std::make_shared<WexoTokenProvider>());
    ServiceSettings::Current() = {};
    ServiceSettings::Current().GameServer = server.GameServer();
    ServiceSettings::Current().ConnectivityProbes = {server.Probe()};
    GiftServiceManager::I();

    spot = Make<ComponentContainer>("Gifts");
    spot->transform()->SetPosition({20, 1, 0});
    spot->node()->AddComponent<BoxCollider>([](BoxCollider& box) { box.Size = {0.8f, 0.4f}; });
    lid = Node::Create("Lid");
    // A depth other than zero, so that a test can tell if moving the lid overwrites it.
    lid->SetLocalPosition({0, 0, kLidZ});
    // The order matters: Wake takes index 0 as the way up and index 1 as the way down.
    for (const char* name : {"LidUp", "LidDown"}) {
      const Ref<AnimationClip> clip = Assets::Create<AnimationClip>();
      clip->Name = name;
      // The curve stays at 0 from second 0 to second 1, so the lid does not visibly move; the clip
      // only provides its length of one second.
      clip->Tracks.Add({.Property = AnimationClip::Channel::Y, .Curve = AnimationCurve::Linear({{0, 0}, {1, 0}})});
      clips.Add(clip);
    }
    lid->AddComponent<AnimationPlayer>([&](AnimationPlayer& player) { player.Clips = clips; });
    const Ref<Node> claimNode = Asleep("Claim");
    claim = claimNode->AddComponent<EffectObject>([](EffectObject& made) { made.MySaveState.ignoreSerialize = true; });
    claimNode->SetActive(true);
    // Comes last, because Wake uses the spot, the lid, the clips and the claim button.
    counter = Wake("Counter");
  }
  ~ClaimCounter() override {
    // Transfers must end here, while the server still exists: members are destroyed only after
    // this body.
    EXPECT_TRUE(LetTransfersEnd(server));
    Network::Pretend({});
    ServiceSettings::Current() = {};
  }

  /// A counter with a lid that opens in a second, a claim button and a sound for each step.
  Ref<PostOfficeGiftButton> Wake(const std::string& name) {
    const Ref<Node> node = Asleep(name);
    const auto sound = [](PlayRandomClip& part, const char* clip) {
      part.Enabled = true;
      part.AudioClips = {Clip(clip)};
    };
    // The fields are filled while the node is still asleep; it is activated only afterwards, so
    // the counter wakes with everything it refers to.
    const Ref<PostOfficeGiftButton> made = node->AddComponent<PostOfficeGiftButton>([&](PostOfficeGiftButton& button) {
      button.spawnOwner = spot;
      button.lidTransform = lid;
      button.lidAnimation = lid->GetComponent<AnimationPlayer>();
      button.lidAnimationUp = clips[0];
      button.lidAnimationDown = clips[1];
      button.claimButton = claim;
      sound(button.openLidSound, "open");
      sound(button.closeLidSound, "shut");
      // One sound for each rarity, in this order: a gift of common rarity plays the first and a
      // legendary one the second.
      for (const char* clip : {"common", "legendary", "christmas"}) {
        button.tapSounds.Add({});
        sound(button.tapSounds.Last(), clip);
      }
    });
    node->SetActive(true);
    Frame::Step(2);
    return made;
  }

  bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(server, done); }
  bool ClaimEnabled() const { return claim->StatelessTappable.MyEnabled; }

  /// The gift items on the counter, in the order they came.
  List<Ref<GiftBehaviour>> OnCounter() const {
    // Inactive items are included, so a gift that is present but hidden is counted too.
    return spot->transform()->GetComponentsInChildren<GiftBehaviour>(Search::IncludeInactive);
  }

  static constexpr float kLidZ = -0.02f;

  Ref<GiftLibrary> library;
  StandInServer server;
  Ref<ComponentContainer> spot;
  Ref<Node> lid;
  List<Ref<AnimationClip>> clips;
  Ref<EffectObject> claim;
  Ref<PostOfficeGiftButton> counter;
};

TEST_F(ClaimCounter, TwoWaitingGiftsComeEarliestFirstWrappedAndTheLidShutsAfterTheSecond) {
  // Added in the reverse order of their dates, so the drum can only come first by being sorted.
  server.AddGift("Kite_261103", "2026-11-03");
  server.AddGift("Drum_261001", "2026-10-01");
  ASSERT_TRUE(RunUntil([] { return GiftServiceManager::unlockableGifts.Count() == 2; }));

  counter->OpenLid();
  // The state changes at once, without waiting for the lid's clip.
  EXPECT_EQ(counter->state, State::Open);
  counter->ReceiveNextGift();
  EXPECT_EQ(counter->state, State::Open);  // The kite still waits.
  Frame::Step(3);
  List<Ref<GiftBehaviour>> gifts = OnCounter();
  ASSERT_EQ(gifts.Count(), 1);
  EXPECT_EQ(gifts[0]->GiftID, "Drum_261001");
  const Ref<Node> drum = gifts[0]->node();
  // The gift is a child of its paper, so the paper's item is found on the gift's parent.
  const Ref<Item> drumPaper = drum->Parent()->GetComponent<Item>();
  ASSERT_TRUE(drumPaper);  // It came in its paper, which stands where the counter put it.
  EXPECT_TRUE(drumPaper->WrappingComponent.Enabled);
  EXPECT_FLOAT_EQ(drumPaper->transform()->LocalPosition().x, PostOfficeGiftButton::kGiftOffsetX);
  EXPECT_NEAR(drumPaper->transform()->Position().y, 1, 0.2f);
  // Receiving a gift already records it, as unopened, before the child has unwrapped it.
  EXPECT_EQ(GiftSerializationManager::SaveData().Gifts.GetOr("Drum_261001")->State, GiftState::Unopened);

  counter->ReceiveNextGift();
  // Taking the last waiting gift is what shuts the lid; no separate call is needed.
  EXPECT_EQ(counter->state, State::Closed);
  Frame::Step(3);
  gifts = OnCounter();
  ASSERT_EQ(gifts.Count(), 2);
  EXPECT_EQ(gifts[1]->GiftID, "Kite_261103");
  EXPECT_EQ(GiftSerializationManager::SaveData().Gifts.GetOr("Kite_261103")->State, GiftState::Unopened);
}

TEST_F(ClaimCounter, TheLidOpensOnceAndTheClaimButtonWorksOnlyWhileItIsOpen) {
  // Only the kite is changed, so the two gifts must play different sounds.
  library->GetGift("Kite_261103")->Rarity = Gift::GiftRarity::Legendary;
  server.AddGift("Kite_261103", "2026-11-03");
  server.AddGift("Drum_261001", "2026-10-01");
  ASSERT_TRUE(RunUntil([] { return GiftServiceManager::unlockableGifts.Count() == 2; }));
  EXPECT_FALSE(ClaimEnabled());

  counter->OpenLid();
  counter->OpenLid();  // A second tap while it opens does nothing.
  // The button comes on at half the one-second clip: at 0.4 s it is still off, and at 0.4 + 0.2 =
  // 0.6 s it is on.
  Frame::StepSeconds(0.4f);
  EXPECT_FALSE(ClaimEnabled());
  Frame::StepSeconds(0.2f);  // Half the lid's clip.
  EXPECT_TRUE(ClaimEnabled());

  counter->ReceiveNextGift();
  EXPECT_TRUE(ClaimEnabled());  // Through its cool-down too.
  counter->ReceiveNextGift();
  EXPECT_EQ(counter->state, State::Closed);
  EXPECT_FALSE(ClaimEnabled());
  // The drum is the earlier gift and gives "common", the kite "legendary". A single "open" shows
  // that the second tap did not start the lid again.
  EXPECT_EQ(sounds->Heard(), "open common legendary shut");

  LogCapture log;
  // With no gift left, the call only logs a message and the count on the counter stays at two.
  counter->ReceiveNextGift();
  Frame::Step(3);
  EXPECT_TRUE(log.Contains("Trying to get pending gift when there are none."));
  EXPECT_EQ(OnCounter().Count(), 2);
  EXPECT_EQ(lid->LocalPosition().z, kLidZ);  // Its depth held while it moved.
}

TEST_F(ClaimCounter, GiftsHandedOutAndNeverOpenedWaitOnTheCounterAgain) {
  // The last argument is the mark IsReset. Of the four gifts only the kite meets every condition:
  // it is unopened, marked, and known to the library.
  GiftSerializationManager::SaveGift("Kite_261103", GiftState::Unopened, {2026, 11, 3}, true);
  GiftSerializationManager::SaveGift("Drum_261001", GiftState::Unopened, {2026, 10, 1}, false);  // In the world.
  GiftSerializationManager::SaveGift("Unknown_261002", GiftState::Unopened, {2026, 10, 2}, true);
  GiftSerializationManager::SaveGift("Sled_261120", GiftState::Opened, {2026, 11, 20}, true);  // For the shelves.
  LogCapture log;
  // A second counter on the same spot stands for coming back, since gifts are put out again when a
  // counter wakes.
  Wake("Next visit");
  Frame::Step(3);
  const List<Ref<GiftBehaviour>> gifts = OnCounter();
  ASSERT_EQ(gifts.Count(), 1);
  EXPECT_EQ(gifts[0]->GiftID, "Kite_261103");
  EXPECT_TRUE(gifts[0]->transform()->Parent()->GetComponent<Item>()->WrappingComponent.Enabled);
  // The mark is cleared once the gift is out, so a further visit would not put it out again.
  EXPECT_FALSE(GiftSerializationManager::SaveData().Gifts.GetOr("Kite_261103")->IsReset);
}

// The gift file is lost to damage while a location holds the kite, still in its paper, and the drum: both are the
// child's again, out in the world, and the counter puts neither out a second time.
TEST_F(ClaimCounter, AGiftFileSetAsideGivesBackTheGiftsThatTheSavesHold) {
  // Builds one saved object of the Loft. The optional last number is that of its parent, so the
  // kite, number 2, lies in paper number 1, while the drum, number 3, has no parent.
  auto thing = [](uint32_t number, const KeloTemplateReference& made, std::optional<uint32_t> in = {}) {
    auto record = MakeShared<ComponentContainer::SerializableBaseCC>();
    record->serializableSaveState.IDComponent = {VimoSerialization::INSTANTIATED, number};
    record->serializableSaveState.CurrentScene = "Loft";
    record->serializableSaveState.TemplateGUID = made.KeloTemplateGUID;
    if (in) record->parentID = IDcomponent(VimoSerialization::INSTANTIATED, *in);
    return Shared<SaveRecord>(record);
  };
  Files::WriteAtomically(
      FilePaths::ActiveStatePathForScene("Loft"),
      SceneFile::Encode({thing(1, library->commonWrappings[0]), thing(2, library->gifts[0]->Template, 1),
                         thing(3, library->gifts[1]->Template)},
                        3));
  // These bytes cannot be read as a gift file, which forces loading to rebuild the gifts from the
  // location's save.
  Files::WriteAtomically(FilePaths::GetGiftsSaveFilePath(), "damaged");
  {
    LogCapture log;
    GiftSerializationManager::LoadSaveData();
    EXPECT_TRUE(log.Contains("Failed reading binary stream from gift save file"));
  }
  const Shared<GiftSaveState> kite = GiftSerializationManager::SaveData().Gifts.GetOr("Kite_261103");
  const Shared<GiftSaveState> drum = GiftSerializationManager::SaveData().Gifts.GetOr("Drum_261001");
  ASSERT_TRUE(kite && drum);
  // Being inside paper makes the kite unopened. Its date is read from the digits in its name:
  // 261103 gives 2026, 11 and 3.
  EXPECT_EQ(std::tuple(kite->State, kite->IsReset, kite->Date.Year, kite->Date.Month, kite->Date.Day),
            std::tuple(GiftState::Unopened, false, 2026, 11, 3));
  // The drum was saved without paper, so it counts as opened. Neither gift is marked as reset,
  // which keeps the counter empty below.
  EXPECT_EQ(std::tuple(drum->State, drum->IsReset), std::tuple(GiftState::Opened, false));
  Wake("Next visit");
  Frame::Step(3);
  EXPECT_TRUE(OnCounter().Empty());
}

TEST_F(ClaimCounter, AGiftVideoIsNamedByItsRarity) {
  EXPECT_EQ(PostOfficeGiftButton::GetGiftVideoPath(Gift::GiftRarity::Legendary),
            "TvAnimations/GiftVideos/GiftSpawn_Legendary.mp4");
  // 3 is past the last rarity; it must throw rather than give a path.
  EXPECT_THROW(PostOfficeGiftButton::GetGiftVideoPath(static_cast<Gift::GiftRarity>(3)), std::out_of_range);
}

}  // namespace
