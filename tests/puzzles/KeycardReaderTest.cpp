/*
 * Hands cards to a keycard reader and checks whether it opens its door and swaps the shut gate for
 * the open one. The tests call the reader's insert and remove handlers directly and then step
 * time, since a card is read after a short delay. A card with the right tag opens, another is
 * refused with a sound, and one removed during the delay has no effect. The gates are judged by
 * their local x, as the reader moves them aside to hide them.
 */
#include "objects/Container.h"
#include "objects/TagBehaviour.h"
#include "puzzles/KeycardReader.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A reader that takes a bank card, opens a door and swaps a shut gate for an open one.
class Keycards : public Yard {
 protected:
  Keycards() {
    const Ref<Node> slotNode = Asleep("Slot");
    slot = slotNode->AddComponent<Container>([](Container& made) { made.MySaveState.ignoreSerialize = true; });
    slotNode->SetActive(true);
    const Ref<Node> doorNode = Asleep("Door");
    door = doorNode->AddComponent<EffectObject>([](EffectObject& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Tappable.Enabled = true;
    });
    doorNode->SetActive(true);
    open = Fixture("Open");
    shut = Fixture("Shut");
    const Ref<Node> node = Asleep("Reader");
    reader = node->AddComponent<KeycardReader>([this](KeycardReader& made) {
      made.tag = Tag::BankCard;
      made.keycardContainer = slot;
      made.effectObjectsToTap = {door};
      made.objectsToRevealOnSuccess = {open};
      made.objectsToRevealOnFail = {shut};
      made.correctCardSound.Enabled = made.wrongCardSound.Enabled = true;
      made.correctCardSound.AudioClips = {Clip("yes")};
      made.wrongCardSound.AudioClips = {Clip("no")};
    });
    node->SetActive(true);
    Frame::StepSeconds(1.5f);  // Past the load's settling.
  }

  // A bare container is enough for a gate, since the tests look at nothing but its position.
  static Ref<ComponentContainer> Fixture(const std::string& name) {
    const Ref<Node> node = Asleep(name);
    const Ref<ComponentContainer> made =
        node->AddComponent<ComponentContainer>([](ComponentContainer& c) { c.MySaveState.ignoreSerialize = true; });
    node->SetActive(true);
    return made;
  }

  // An empty tag list gives a card that the reader has to refuse just like one with the wrong tag.
  Ref<Item> Card(const std::string& name, List<Tag> tags) {
    const Ref<Node> node = Asleep(name);
    const Ref<Item> card = ItemOn(node, AreaOn(node, {-0.5f, 0}, {1, 1}));
    node->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& made) {
      made.Owner = card;
      made.Tags = tags;
    });
    node->SetActive(true);
    return card;
  }

  // A revealed object stands at local x 0 and a hidden one at -100. Opened() asks for the door and
  // the open gate together, so it is false if either lags behind.
  bool Opened() const { return door->Tappable.IsOn() && open->transform()->LocalPosition().x == 0; }
  bool ShutShown() const { return shut->transform()->LocalPosition().x == 0; }

  Ref<Container> slot;
  Ref<EffectObject> door;
  Ref<ComponentContainer> open, shut;
  Ref<KeycardReader> reader;
};

TEST_F(Keycards, TheRightCardOpensAfterAMomentAndTakenOutShutsAgain) {
  EXPECT_TRUE(ShutShown()) << "No card: shut from the start";
  EXPECT_EQ(open->transform()->LocalPosition().x, -100);
  const Ref<Item> card = Card("Card", {Tag::BankCard});
  reader->OnInsertKeycard(card);
  // Checks at 0.3 and 0.6 seconds bracket the reading time: still shut at the first, open at the
  // second.
  Frame::StepSeconds(0.3f);
  EXPECT_FALSE(Opened()) << "It reads the card for a moment";
  Frame::StepSeconds(0.3f);
  EXPECT_TRUE(Opened());
  EXPECT_FALSE(ShutShown());
  EXPECT_EQ(sounds->Heard(), "yes");
  reader->OnRemoveKeycard(card);
  // Removal takes effect within two frames, without a delay like that of the reading.
  Frame::Step(2);
  EXPECT_FALSE(Opened());
  EXPECT_TRUE(ShutShown());
  EXPECT_EQ(sounds->Heard(), "yes") << "Without a card it shuts unheard";
}

TEST_F(Keycards, AnyOtherCardIsRefused) {
  // Covers both ways to be wrong, a card without tags and one tagged as something else.
  for (const List<Tag>& tags : {List<Tag>{}, List<Tag>{Tag::Paper}}) {
    const Ref<Item> card = Card("Other", tags);
    reader->OnInsertKeycard(card);
    Frame::StepSeconds(0.6f);
    EXPECT_FALSE(Opened());
    reader->OnRemoveKeycard(card);
    Frame::Step(2);
  }
  // One refusal for each of the two cards; taking them out adds no sound.
  EXPECT_EQ(sounds->Heard(), "no no");
}

TEST_F(Keycards, ACardTakenOutBeforeItIsReadChangesNothing) {
  const Ref<Item> card = Card("Card", {Tag::BankCard});
  reader->OnInsertKeycard(card);
  // The card leaves before the reading is done, for at 0.3 seconds the first test still finds it
  // unfinished.
  Frame::StepSeconds(0.2f);
  reader->OnRemoveKeycard(card);
  // Another second goes well past the end of a reading, so one that had not been called off would
  // have opened the door or made a sound.
  Frame::StepSeconds(1);
  EXPECT_FALSE(Opened());
  EXPECT_EQ(sounds->Heard(), "");
}

}  // namespace
