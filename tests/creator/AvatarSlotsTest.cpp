#include "creator/AvatarMannequin.h"
#include "creator/AvatarPaletteButton.h"
#include "creator/AvatarPaletteItem.h"
#include "creator/AvatarSlots.h"
#include "creator/AvatarSlotsButtonsView.h"
#include "graphics/svg/SvgMeshInterface.h"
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

/// A slot that takes its characters from the manager's pool of mannequins, each a body of one shape.
class SlotMannequinTest : public CreatorWorld {
 protected:
  SlotMannequinTest() {
    Data::Map sorter{{"SortingType", "Base"}, {"SortArea", "."}};
    world.AddTemplate(
        "Creator/Mannequin",
        SlotNode("Mannequin",
                 {SlotComponent("CollisionArea"), SlotComponent("AvatarMannequin", {{"DepthSorting", sorter}})},
                 {SlotNode("Skin", {SlotComponent("SvgMeshInterface")}),
                  SlotNode("Spot", {SlotComponent("CollisionArea"),
                                    SlotComponent("ComponentContainer",
                                                  {{"MySaveState", Data::Map{{"ignoreSerialize", true}}}})})}));
    const Data unsaved = Data::Map{{"ignoreSerialize", true}};
    Data anchor = SlotNode("Anchor", {SlotComponent("CollisionArea"), SlotComponent("KeloView")});
    Data slot = SlotNode(
        "Slot",
        {SlotComponent("CollisionArea"), SlotComponent("AvatarSlotView", {{"_mannequinAnchor", "Root/Slot/Anchor"}})},
        {anchor});
    // Beside the strip, a panel that the root view's sorter lays out.
    Data panel = SlotNode(
        "Panel", {SlotComponent("CollisionArea"), SlotComponent("ComponentContainer", {{"MySaveState", unsaved}})});
    Data::Map root{{"DepthSorting", Data::Map{{"SortingType", "Base"}, {"SortArea", "."}}}, {"MySaveState", unsaved}};
    Enter({SlotNode(
              "Root",
              {SlotComponent("CollisionArea"), SlotComponent("KeloView"), SlotComponent("ComponentContainer", root)},
              {slot, panel})},
          {{"MannequinTemplate", "@Creator/Mannequin"}, {"RootView", "Root"}});
    Frame::Step();
    view = Scenes::Find<AvatarSlotView>();
    view->Initialize(*Manager().GetSlotsController().GetSlotController(0), nullptr);
  }

  static List<Ref<SvgMeshInterface>> Shapes(Ref<AvatarMannequin> mannequin) {
    return mannequin->node()->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive);
  }

  Ref<AvatarSlotView> view;
};

// The palette's buttons write their own masks into the stencil's lower bits wherever they pass as the palette slides
// in and out: a slot's character reads only the palette's bit, and shows wherever the palette is not.
TEST_F(SlotMannequinTest, ASlotsCharacterIsMaskedOutsideThePaletteOnlyAndGoesBackToThePoolUnmasked) {
  view->RefreshMannequin(Stored(0, kHair));
  const Ref<AvatarMannequin> mannequin = view->Mannequin();
  ASSERT_TRUE(mannequin);
  ASSERT_FALSE(Shapes(mannequin).Empty());
  for (Ref<SvgMeshInterface> shape : Shapes(mannequin)) {
    EXPECT_TRUE(shape->isMasked);
    EXPECT_EQ(shape->stencilReference, 0);
    EXPECT_EQ(shape->stencilReadMask, 128);
    // Where a button's mask wrote its number, and where nothing did, the character shows; in the palette it does not.
    for (const int stencil : {0, 1, 5, 127}) EXPECT_EQ(stencil & shape->stencilReadMask, shape->stencilReference);
    EXPECT_NE((128 | 5) & shape->stencilReadMask, shape->stencilReference);
  }

  view->RefreshMannequin(std::nullopt);
  EXPECT_FALSE(view->Mannequin());
  for (Ref<SvgMeshInterface> shape : Shapes(mannequin)) {
    EXPECT_FALSE(shape->isMasked);
    EXPECT_EQ(shape->stencilReference, 1);
    EXPECT_EQ(shape->stencilReadMask, 255);
  }
}

// A character that comes into a slot, or leaves it, changes what the root view holds: its depths are laid out again.
TEST_F(SlotMannequinTest, ACharacterComingIntoOrLeavingASlotLaysTheRootViewOutAgain) {
  const Ref<Node> panel = Scenes::FindNode("Panel", Search::IncludeInactive);
  for (const bool arrives : {true, false}) {
    panel->SetLocalPosition({0, 0, 5});
    view->RefreshMannequin(arrives ? std::optional(Stored(0, kHair)) : std::nullopt);
    Frame::Step();
    EXPECT_LT(panel->LocalPosition().z, 1) << arrives;
  }
}

// A palette button's small mannequin is sorted on its own: what hangs on it is laid out at every entry it shows.
TEST_F(SlotMannequinTest, APreviewButtonsMannequinIsLaidOutForEveryEntryItShows) {
  const Ref<Node> button = Node::Create("Preview");
  button->AddComponent<CollisionArea>();
  const Ref<AvatarPalettePreviewButton> preview = button->AddComponent<AvatarPaletteBodyTypeButton>();
  Frame::Step();
  const Ref<Node> spot = button->GetComponentInChildren<AvatarMannequin>()->node()->Find("Spot");
  ASSERT_TRUE(spot);
  spot->SetLocalPosition({0, 0, 5});
  preview->SetItem(MakeShared<AvatarPaletteBodyTypeItem>(AgeSetting::Kid), 0);
  Frame::Step();
  EXPECT_LT(spot->LocalPosition().z, 1);
}

}  // namespace
