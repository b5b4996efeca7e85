/*
 * Checks how a gift goes from wrapped to opened, how the things inside it come out, and what its
 * saved record keeps of this. The fixture registers a library with one kite and its two sub-gift
 * templates and saves an unopened record; Kite() then builds an item with the same id and runs its
 * first frames. Tests unwrap, move or destroy nodes and compare the record's state, indices and
 * reset flag. The library and the record are set up before Kite() is called, and a test that sets
 * the shared LoadingManager::IsLoadingScene clears it again.
 */
#include "frame/LoadingManager.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "online/Wrapping.h"
#include "online/gifts/GiftBehaviour.h"
#include "online/gifts/GiftLibrary.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/gifts/SubContainerGiftBehaviour.h"
#include "tests/online/WrappingPaper.h"
#include "tests/puzzles/Yard.h"

namespace {

using GiftState = GiftSaveState::GiftState;

// This id ties together the gift in the library, its saved record and the behaviours on the nodes,
// so they all have to use the same one.
constexpr const char* kKite = "Kite_261103";

/// A kite gift wrapped in paper, with a tail and a string inside. Each can hold the string, when the kite leaves it to
/// them.
class GiftItems : public Yard {
 protected:
  GiftItems() {
    const KeloTemplateReference paper = AddWrappingPaper(world);
    Ref<Gift> kite = Assets::Create<Gift>();
    kite->Name = kKite;
    // The index follows the order in which the contents are added below: 0 is the tail at x =
    // -0.5, and 1 is the string at x = 0.5.
    for (const auto& [name, index, x] : {std::tuple{"Tail", 0, -0.5f}, std::tuple{"String", 1, 0.5f}}) {
      const std::string guid =
          world.AddTemplate(std::string("Gifts/") + name, Data::FromJson(fmt::format(R"({{
        "name": "{}", "components": [
          {{"class": "CollisionArea", "BoxTestRect": {{"BlPos": [-0.2, 0], "Size": [0.4, 0.4]}}}},
          {{"class": "Item", "ScaleComponent": {{"ScaleTransform": "Scale"}},
           "DepthSorting": {{"SortingType": "Base", "SortArea": "."}}}},
          {{"class": "SubContainerGiftBehaviour", "GiftID": "{}", "SubGiftIndex": {}, "ContainerTransform": "Pocket",
           "subGiftIndices": [1]}}],
        "children": [{{"name": "Scale"}}, {{"name": "Pocket"}}]}})",
                                                                                     name, kKite, index)));
      kite->ContainerGiftContents.Add({.OnResetLocalPosition = {x, 0.1f}, .Template = KeloTemplateReference(guid)});
    }
    Ref<GiftLibrary> library = Assets::Create<GiftLibrary>();
    library->gifts = {kite};
    library->commonWrappings = {paper};
    Assets::Register("GiftLibrary", library);
    GiftSerializationManager::LoadSaveData();
    // This record is what makes the kite start wrapped. Tests that are about its contents call
    // UnwrapGift before they build it.
    GiftSerializationManager::SaveGift(kKite, GiftState::Unopened, {2026, 11, 3}, false);
  }

  /// The kite's item, started as a location starts it.
  Ref<Item> Kite(List<int> ignored = {}) {
    const Ref<Node> node = Asleep("Kite");
    const Ref<Item> item = ItemOn(node, AreaOn(node, {-0.3f, 0}, {0.6f, 0.6f}));
    inside = Node::Create("Inside", node);
    node->AddComponent<GiftBehaviour>([&](GiftBehaviour& gift) {
      gift.GiftID = kKite;
      gift.ContainerTransform = inside;
      gift.subGiftIndicesToIgnore = ignored;
    });
    // Woken only now, with the area, the item and the gift's fields in place, so that nothing
    // starts half set up.
    node->SetActive(true);
    Frame::Step(5);
    return item;
  }

  // Paper holds its item as a direct child, so the parent is the wrapper if it is an item with
  // wrapping enabled. Null for a kite at the top level or under some other node.
  static Ref<Item> WrapperOf(Ref<Item> item) {
    const Ref<Node> parent = item->transform()->Parent();
    const Ref<Item> wrapper = parent ? parent->GetComponent<Item>() : nullptr;
    return wrapper && wrapper->WrappingComponent.Enabled ? wrapper : nullptr;
  }

  // Null when the store has no record of the kite, so a test that reads its fields needs one saved
  // first.
  static Shared<GiftSaveState> Record() { return GiftSerializationManager::SaveData().Gifts.GetOr(kKite); }

  // Searches at any depth and takes in inactive nodes, so a string in the tail's pocket is counted
  // along with the tail.
  List<Ref<SubGiftBehaviour>> Inside() const {
    return inside->GetComponentsInChildren<SubGiftBehaviour>(Search::IncludeInactive);
  }

  // Set by Kite(), so Inside() may be called only after it, and then looks into the latest kite.
  Ref<Node> inside;
};

TEST_F(GiftItems, AnUnopenedGiftStartsWrappedAndOnceUnwrappedStaysOpened) {
  const Ref<Item> kite = Kite();
  const Ref<Item> wrapper = WrapperOf(kite);
  ASSERT_TRUE(wrapper);
  // While wrapped, the kite itself is switched off beneath its paper.
  EXPECT_FALSE(kite->node()->IsActiveSelf());

  ASSERT_TRUE(wrapper->WrappingComponent.UnWrap());
  Frame::Step(5);
  EXPECT_EQ(Record()->State, GiftState::Opened);
  EXPECT_TRUE(kite->node()->IsActiveSelf());
  EXPECT_FALSE(WrapperOf(kite));
  EXPECT_FALSE(kite->StartWrappedTemplateReference.HasReference());
  EXPECT_EQ(Inside().Count(), 2);  // What is inside comes out with it.

  DestroyNow(kite->node());
  // A second kite built on the same record, which now says opened, must come without paper.
  EXPECT_FALSE(WrapperOf(Kite()));
}

TEST_F(GiftItems, SubGiftsComeOnceAtTheirPlacesAndADestroyedOneComesBackAtTheNextStart) {
  GiftSerializationManager::UnwrapGift(kKite);
  Ref<Item> kite = Kite();
  ASSERT_EQ(Inside().Count(), 2);
  EXPECT_EQ(Record()->ActiveSubContentIndices, (List<int>{0, 1}));
  for (const Ref<SubGiftBehaviour>& sub : Inside()) {
    EXPECT_EQ(sub->transform()->LocalPosition().x, sub->SubGiftIndex == 0 ? -0.5f : 0.5f);
    EXPECT_EQ(sub->GetComponent<Item>()->LoadedThis, ComponentContainer::LoadType::LOADED);
  }

  const Ref<Node> tail = Inside()[0]->node();
  // Taken out of the kite first, so that the tail is destroyed as a thing on its own while the
  // kite stays.
  tail->SetParent({});
  VimoDestroyer::Destroy(tail);
  Frame::Step(2);
  EXPECT_EQ(Record()->ActiveSubContentIndices, List<int>{1});

  LoadingManager::IsLoadingScene = true;  // The kite leaves with its location, and comes back with the next visit.
  DestroyNow(kite->node());
  LoadingManager::IsLoadingScene = false;
  kite = Kite();
  ASSERT_EQ(Inside().Count(), 1);
  EXPECT_EQ(Inside()[0]->SubGiftIndex, 0);
  // The string's index stayed in the record throughout, and the tail's was added behind it when
  // the tail came back; hence 1 before 0.
  EXPECT_EQ(Record()->ActiveSubContentIndices, (List<int>{1, 0}));
}

TEST_F(GiftItems, ASubGiftLeftToASubContainerComesInsideIt) {
  GiftSerializationManager::UnwrapGift(kKite);
  // The kite passes over index 1 and leaves the string to the tail, whose own list of indices is
  // [1].
  Kite({1});
  // Kite() has already run five frames; these give the tail time to bring out what it holds.
  Frame::Step(5);
  const List<Ref<SubGiftBehaviour>> all = Inside();
  // The string's template lists index 1 as well, yet there must be one string, not a second inside
  // the first.
  ASSERT_EQ(all.Count(), 2);
  // Told apart by index, so the test does not rely on the order in which the search finds them.
  const Ref<SubGiftBehaviour> tail = all[0]->SubGiftIndex == 0 ? all[0] : all[1];
  const Ref<SubGiftBehaviour> string = all[0]->SubGiftIndex == 1 ? all[0] : all[1];
  EXPECT_EQ(tail->transform()->Parent(), inside);
  EXPECT_EQ(string->transform()->Parent()->Name, "Pocket");
  EXPECT_EQ(string->transform()->Parent()->Parent(), tail->transform());
  EXPECT_EQ(string->transform()->LocalPosition().x, 0.5f);
  EXPECT_EQ(Record()->ActiveSubContentIndices, (List<int>{0, 1}));
}

TEST_F(GiftItems, OnlyAGiftGoneForGoodIsToBePlacedAgain) {
  const std::pair<const char*, std::function<void(Item&)>> cases[] = {
      {"a scene load", [](Item&) { LoadingManager::IsLoadingScene = true; }},
      {"the sidewalk", [](Item& item) { item.DestroyedBySidewalk = true; }},
      {"the trash", [](Item&) {}},
  };
  for (const auto& [how, prepare] : cases) {
    // Each case starts from an active record, so that the reset flag tells of this case and not of
    // the one before.
    GiftSerializationManager::MarkGiftAsActive(kKite);
    const Ref<Item> kite = Kite();
    // The reason is set before the kite is destroyed, since it has to be known when the gift goes.
    prepare(*kite);
    DestroyNow(kite->node());
    LoadingManager::IsLoadingScene = false;
    // As a string_view the text is compared; two plain pointers would be compared by address.
    EXPECT_EQ(Record()->IsReset, std::string_view(how) == "the trash") << how;
  }
}

}  // namespace

namespace {

TEST_F(GiftItems, AGiftMadeWithoutARecordStartsUnwrappedAndEmptyAndQuietly) {
  GiftSerializationManager::LoadSaveData();  // An empty store: this kite was never handed out.
  ASSERT_FALSE(Record());
  LogCapture log;
  EXPECT_FALSE(WrapperOf(Kite()));
  EXPECT_TRUE(Inside().Empty());  // Its sub-gifts, nested or not, come only with a gift that was handed out.
  // The message is put together only when the check fails, and then there is a first error to
  // show.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
