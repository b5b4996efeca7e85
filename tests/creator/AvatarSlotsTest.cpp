#include "creator/AvatarPaletteButton.h"
#include "creator/AvatarSlots.h"
#include "creator/AvatarSlotsButtonsView.h"
#include "tests/creator/CreatorWorld.h"

namespace {

Data SlotNode(const std::string& name, Data::Array components, Data::Array children = {}) {
  return Data::Map{{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

Data SlotComponent(const std::string& type, Data::Map fields = {}) {
  fields.emplace_back("class", type);
  return fields;
}

/// The slot buttons below the strip, with the hold-to-clear button, for the slots of two stored characters.
class AvatarSlotsTest : public CreatorWorld {
 protected:
  AvatarSlotsTest() {
    Avatars().SaveAvatarData(Stored(0, kHair), false);
    Avatars().SaveAvatarData(Stored(1, kOtherHair), false);
    Data clear = SlotNode("Clear", {SlotComponent("CollisionArea"), SlotComponent("AvatarClearCharacterSlotButton")});
    Enter({SlotNode("Buttons", {SlotComponent("AvatarSlotsButtonsView", {{"_clearAnchor", "Buttons/Anchor"}})},
                    {SlotNode("Anchor", {}, {clear})})});
    slots = &Manager().GetSlotsController();
    buttons = Scenes::Find<AvatarSlotsButtonsView>();
    buttons->Initialize(*slots);
    Frame::Step();
  }

  /// A finger rests on the clear button for so many seconds.
  void Hold(float seconds, const std::function<void()>& meanwhile = {}) {
    const Ref<AvatarClearCharacterSlotButton> button = buttons->ClearButton();
    KeloInternalTouch touch;
    button->TouchBegan(touch);
    const int frames = static_cast<int>(seconds * Time::kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
      if (frame == frames / 2 && meanwhile) meanwhile();
      Frame::Step();
      button->TouchUpdated(touch);
    }
    button->TouchEnded(touch);
  }

  AvatarSlotsController* slots = nullptr;
  Ref<AvatarSlotsButtonsView> buttons;
};

TEST_F(AvatarSlotsTest, AFullSecondsHoldClearsTheFocusedCharacterAndAShorterOneNothing) {
  slots->SetFocusedSlot(1);
  Hold(0.9f);
  EXPECT_TRUE(Avatars().HasSaveDataForCharacter(Slot(1)));
  Hold(1.1f);
  EXPECT_FALSE(Avatars().HasSaveDataForCharacter(Slot(1)));
  EXPECT_TRUE(Avatars().HasSaveDataForCharacter(Slot(0)));
}

// A second finger that moves the focus while the first holds the button ends the hold: no character is deleted.
TEST_F(AvatarSlotsTest, AHoldEndsWhenTheFocusMoves) {
  slots->SetFocusedSlot(0);
  Hold(1.5f, [&] { slots->SetFocusedSlot(1); });
  EXPECT_TRUE(Avatars().HasSaveDataForCharacter(Slot(0)));
  EXPECT_TRUE(Avatars().HasSaveDataForCharacter(Slot(1)));
}

TEST_F(AvatarSlotsTest, AHoldWithNoSlotInFocusDoesNothing) {
  slots->SetFocusedSlot(0);
  slots->SetFocusedSlot(-1);
  buttons->ClearButton()->Trigger();
  EXPECT_TRUE(Avatars().HasSaveDataForCharacter(Slot(0)));
  EXPECT_TRUE(Avatars().HasSaveDataForCharacter(Slot(1)));
}

TEST_F(AvatarSlotsTest, ASelectedUnfocusedSlotComesToTheMiddleAndASecondSelectionOpensIt) {
  slots->SetFocusedSlot(0);
  slots->GetSlotController(1)->Select(false);
  EXPECT_EQ(slots->FocusedSlotIndex(), 1);
  EXPECT_EQ(Manager().GetInterfaceState(), AvatarInterfaceManager::InterfaceState::Slots);
  slots->GetSlotController(1)->Select(false);
  EXPECT_EQ(Manager().GetInterfaceState(), AvatarInterfaceManager::InterfaceState::Customization);
}

// The palette's buttons of rows that never showed an entry hold no mannequin and no hat: they give back nothing.
TEST_F(AvatarSlotsTest, PaletteButtonsThatNeverShowedAnEntryCleanUpQuietly) {
  const Ref<Node> preview = Node::Create("Preview");
  preview->AddComponent<CollisionArea>();
  preview->AddComponent<AvatarPalettePreviewButton>();
  const Ref<Node> item = Node::Create("Item");
  item->AddComponent<CollisionArea>();
  item->AddComponent<AvatarPaletteItemButton>();
  Frame::Step();
  preview->GetComponent<AvatarPalettePreviewButton>()->CleanUp();
  item->GetComponent<AvatarPaletteItemButton>()->CleanUp();
  EXPECT_EQ(Manager().GetAvatarItemCache().IdleCount(), 0);
}

}  // namespace
