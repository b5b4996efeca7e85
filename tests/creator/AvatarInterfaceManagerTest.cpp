/*
 * Drives the avatar creator through its manager and checks the character being edited, which Front
 * returns, as well as what gets stored. Each fixture calls Enter with the nodes and manager
 * settings it needs; a test then usually stores an avatar, opens its slot by going to the
 * Customization state, applies the feature sets of palette items, and may go back to Slots, which
 * is when saving happens. The avatar has to be stored before its slot is opened, since an empty
 * slot opens as a new character. Later fixtures add kid-sized limbs, a smoke effect and a root
 * view with depth sorting.
 */
#include "characters/CharacterFeatureHub.h"
#include "creator/AvatarFeatureCategory.h"
#include "creator/AvatarPaletteItem.h"
#include "creator/AvatarRandomization.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/creator/CreatorWorld.h"

namespace {

using Interface = AvatarInterfaceManager::InterfaceState;

class AvatarInterfaceManagerTest : public CreatorWorld {
 protected:
  AvatarInterfaceManagerTest() { Enter(); }

  static void Open(int slot) { Manager().TransitionToInterfaceState(Interface::Customization, Slot(slot)); }
  static void Apply(const AvatarPaletteItem& item) { Manager().ApplyFeatureSet(item.GetFeatureSet()); }
};

// A stored avatar was saved without hair: opening it again must not give it the default hair back, nor save that.
TEST_F(AvatarInterfaceManagerTest, AStoredAvatarOpensWithoutTheDefaultsItWasSavedWithout) {
  // The second argument is the hair, and 0 stands for none.
  Avatars().SaveAvatarData(Stored(0, 0), false);
  Open(0);
  EXPECT_EQ(Front().HairID, 0);
  EXPECT_EQ(Front().ArmLeftID, kArm);
  // Going back to the slots is the moment when a default hair, had one been added, would reach the
  // stored data.
  Manager().TransitionToInterfaceState(Interface::Slots, Slot(0));
  EXPECT_EQ(Avatars().GetSaveDataForCharacterID(Slot(0))->CharacterFeatureSet.HairID, 0);
}

TEST_F(AvatarInterfaceManagerTest, AnEmptySlotOpensAsANewCharacterThatIsSavedOnTheWayBack) {
  Open(1);
  const AgeSetting age = Front().Age;
  // The age is drawn at random, so the test accepts three of them; Old is not among those a new
  // character may get.
  EXPECT_TRUE(age == AgeSetting::Baby || age == AgeSetting::Kid || age == AgeSetting::Adult);
  EXPECT_EQ(Front().HeadID, kHead);
  EXPECT_TRUE(Manager().GetFeatureSet(AgeSetting::None).GetSelectedColorByCategory(AvatarColorCategory::Skin));
  // Nothing was edited, yet the new character is saved, unlike a stored one that is left
  // unchanged.
  Manager().TransitionToInterfaceState(Interface::Slots, Slot(1));
  EXPECT_TRUE(Avatars().HasSaveDataForCharacter(Slot(1)));
}

TEST_F(AvatarInterfaceManagerTest, AStoredCharacterLeftAsItWasIsNotSavedAgain) {
  Avatars().SaveAvatarData(Stored(0, kOtherHair), false);
  int saved = 0;
  // The listener is added after the save above, so the count covers only what opening and leaving
  // the slot cause.
  Avatars().OnAvatarSaved.Add([&](const IDcomponent&) { ++saved; });
  Open(0);
  Manager().TransitionToInterfaceState(Interface::Slots, Slot(0));
  EXPECT_EQ(saved, 0);
}

TEST_F(AvatarInterfaceManagerTest, TheBabyBodyKeepsHairAndColoursAndTheOldBodyGetsWrinkles) {
  Avatars().SaveAvatarData(Stored(0, kOtherHair), false);
  Open(0);
  // Chosen before the body changes, so that swatch and shade both have to survive the change. The
  // shade of 0.25 makes a reset to some default noticeable.
  Manager().SelectColor(swatches[1], 0.25f);
  Apply(AvatarPaletteBodyTypeItem(AgeSetting::Baby));
  EXPECT_EQ(Front().Age, AgeSetting::Baby);
  // Babies are not offered this hair in the palette, but a change of body keeps what the character
  // already wears.
  EXPECT_EQ(Front().HairID, kOtherHair);
  EXPECT_EQ(Front().ArmLeftID, kBabyArm);
  const auto skin = Manager().GetFeatureSet(AgeSetting::None).GetSelectedColorByCategory(AvatarColorCategory::Skin);
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->ColorSwatch, swatches[1]);
  EXPECT_FLOAT_EQ(skin->LerpAmount, 0.25f);
  // Wrinkles come with the old body and go with it: they are set here and are back to 0 once the
  // kid's body is applied. The arms likewise turn from the baby's to the grown-up's.
  Apply(AvatarPaletteBodyTypeItem(AgeSetting::Old));
  EXPECT_EQ(Front().WrinklesID, kWrinkles);
  EXPECT_EQ(Front().ArmLeftID, kArm);
  Apply(AvatarPaletteBodyTypeItem(AgeSetting::Kid));
  EXPECT_EQ(Front().WrinklesID, 0);
}

TEST_F(AvatarInterfaceManagerTest, TapsOnALimbGoRightBothLeftAndNeither) {
  Avatars().SaveAvatarData(Stored(0, kHair), false);
  Open(0);
  auto arm = Assets::Create<CharacterFeatureAsset>();
  arm->ID = kOtherArm;
  arm->Category = CharacterFeatureCategoryEnum::ArmRight;
  const AvatarPaletteLimbsFeatureItem item(arm);
  // Left and right arm after each tap, starting from the default on both sides: the first tap
  // changes the right, the second adds the left, the third puts the right back, and the fourth
  // puts the left back, which is the starting point again.
  const std::pair<int, int> expected[] = {{kArm, kOtherArm}, {kOtherArm, kOtherArm}, {kOtherArm, kArm}, {kArm, kArm}};
  for (const auto& [left, right] : expected) {
    Apply(item);
    EXPECT_EQ(Front().ArmLeftID, left);
    EXPECT_EQ(Front().ArmRightID, right);
  }
}

TEST_F(AvatarInterfaceManagerTest, AResetEntryClearsAFeatureAndGivesABabyItsOwnLimbs) {
  AvatarFeatureSet freckled = Stored(0, kHair);
  freckled.CharacterFeatureSet.FrecklesID = kFreckles;
  Avatars().SaveAvatarData(freckled, false);
  Open(0);
  Apply(AvatarPaletteResetItem({CharacterFeatureCategoryEnum::Freckles}));
  EXPECT_EQ(Front().FrecklesID, 0);
  Apply(AvatarPaletteBodyTypeItem(AgeSetting::Baby));
  // Sets both arms directly, without the cycle that taps on a limb entry go through, so that the
  // reset below has something to clear on each side.
  Manager().ApplyFeatureSet([] {
    AvatarFeatureSet arms;
    arms.CharacterFeatureSet.ArmLeftID = arms.CharacterFeatureSet.ArmRightID = kOtherArm;
    return arms;
  }());
  // Freckles reset to 0, but a body needs its arms: resetting them gives the default of the
  // current body, here the baby's.
  Apply(AvatarPaletteResetItem({CharacterFeatureCategoryEnum::ArmLeft, CharacterFeatureCategoryEnum::ArmRight}));
  EXPECT_EQ(Front().ArmLeftID, kBabyArm);
  EXPECT_EQ(Front().ArmRightID, kBabyArm);
}

TEST_F(AvatarInterfaceManagerTest, AColourEntryIsSelectedForItsSwatchWhateverTheShade) {
  Open(0);
  AvatarPaletteColorItem first(swatches[0]), second(swatches[1]);
  first.LerpAmount = 0.9f;
  Apply(first);
  // The entry's shade now differs from the applied 0.9, and it must still count as selected,
  // because only the swatch is compared.
  first.LerpAmount = 0.1f;
  EXPECT_TRUE(first.IsSelected());
  EXPECT_FALSE(second.IsSelected());
}

TEST_F(AvatarInterfaceManagerTest, RandomCharactersAreNeverOldNorBeardedAndBabiesWearOnlyWhatBabiesMay) {
  for (int i = 0; i < 200; ++i) {
    AvatarFeatureSet random;
    // AgeSetting::None leaves the age to the randomizer, so the checks below go by the age that
    // was drawn.
    Manager().GetRandomizer().RandomizeFeatureSet(random, AgeSetting::None);
    const CharacterFeatureSet& look = random.CharacterFeatureSet;
    ASSERT_NE(look.Age, AgeSetting::Old);
    ASSERT_EQ(look.FacialHairID, 0);
    if (look.Age == AgeSetting::Baby) ASSERT_EQ(look.HairID, kHair);
    ASSERT_TRUE(random.GetSelectedColorByCategory(AvatarColorCategory::Hair));
  }
}

TEST_F(AvatarInterfaceManagerTest, ACategoryOffersEachAgeWhatItMayWear) {
  Ref<AvatarFeatureCategory> hair = Assets::Create<AvatarFeatureCategory>();
  hair->FeatureCategories = {CharacterFeatureCategoryEnum::Hair};
  auto ids = [&](AgeSetting age) {
    List<int> found;
    for (const Ref<CharacterFeatureAsset>& feature : hair->GetFilter().GetFeatures(age)) found.Add(feature->ID);
    return found;
  };
  EXPECT_EQ(ids(AgeSetting::Baby), List<int>{kHair});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(ids(AgeSetting::Adult), (List<int>{kHair, kOtherHair}));
}

}  // namespace

namespace {

/// A creator whose kids wear limbs and a body of their own size.
class CreatorKidTest : public CreatorWorld {
 protected:
  CreatorKidTest() {
    Enter({}, {{"DefaultKidArmID", kKidArm}, {"DefaultKidLegID", kKidLeg}, {"DefaultKidTorsoID", kKidTorso}});
  }

  static void Apply(const AvatarPaletteItem& item) { Manager().ApplyFeatureSet(item.GetFeatureSet()); }
  // A stored adult for slot 0 whose right arm the test picks: kArm gives the body's default, while
  // kOtherArm stands for a limb that was chosen.
  static AvatarFeatureSet Grown(int rightArm) {
    AvatarFeatureSet avatar = Stored(0, kHair);
    CharacterFeatureSet& look = avatar.CharacterFeatureSet;
    look.Age = AgeSetting::Adult;
    look.TorsoID = kTorso;
    look.ArmRightID = rightArm;
    return avatar;
  }
};

// A grown-up's long legs on a kid's body would stick out below its trousers, with a second pair of shoes.
TEST_F(CreatorKidTest, AKidTakesLimbsOfItsOwnSizeAndKeepsThoseTheChildChose) {
  AvatarFeatureSet kid;
  kid.CharacterFeatureSet.Age = AgeSetting::Kid;
  // A set with nothing but an age is filled with that age's own limbs and torso.
  Manager().AddDefaultFeatures(kid);
  EXPECT_EQ(kid.CharacterFeatureSet.ArmLeftID, kKidArm);
  EXPECT_EQ(kid.CharacterFeatureSet.LegRightID, kKidLeg);
  EXPECT_EQ(kid.CharacterFeatureSet.TorsoID, kKidTorso);

  Avatars().SaveAvatarData(Grown(kOtherArm), false);
  Manager().TransitionToInterfaceState(AvatarInterfaceManager::InterfaceState::Customization, Slot(0));
  // Only parts that are the old body's defaults are swapped. The left arm goes from kArm to
  // kKidArm, while the right one, kOtherArm, was chosen and stays. The change to the old body
  // below follows the same rule in the other direction.
  Apply(AvatarPaletteBodyTypeItem(AgeSetting::Kid));
  EXPECT_EQ(Front().ArmLeftID, kKidArm);
  EXPECT_EQ(Front().ArmRightID, kOtherArm);
  EXPECT_EQ(Front().LegLeftID, kKidLeg);
  EXPECT_EQ(Front().TorsoID, kKidTorso);
  Apply(AvatarPaletteBodyTypeItem(AgeSetting::Old));
  EXPECT_EQ(Front().ArmLeftID, kArm);
  EXPECT_EQ(Front().ArmRightID, kOtherArm);
  EXPECT_EQ(Front().LegRightID, kLeg);
  EXPECT_EQ(Front().TorsoID, kTorso);
}

// Three taps on a limb put the body's own default back on one side: a baby's arm on a baby, never a grown-up's.
TEST_F(CreatorKidTest, EachBodyGoesBackToItsOwnArmsAndResetGivesThemToo) {
  Avatars().SaveAvatarData(Grown(kArm), false);
  Manager().TransitionToInterfaceState(AvatarInterfaceManager::InterfaceState::Customization, Slot(0));
  auto arm = Assets::Create<CharacterFeatureAsset>();
  arm->ID = kOtherArm;
  arm->Category = CharacterFeatureCategoryEnum::ArmRight;
  const AvatarPaletteLimbsFeatureItem item(arm);
  const std::pair<AgeSetting, int> bodies[] = {
      {AgeSetting::Baby, kBabyArm}, {AgeSetting::Kid, kKidArm}, {AgeSetting::Adult, kArm}};
  for (const auto& [age, own] : bodies) {
    Apply(AvatarPaletteBodyTypeItem(age));
    // From the body's own arms on both sides, three taps lead to the chosen arm on the left and
    // the own arm on the right. For the kid that is kOtherArm and kKidArm.
    for (int tap = 0; tap < 3; ++tap) Apply(item);
    EXPECT_EQ(Front().ArmLeftID, kOtherArm) << EnumName(age);
    EXPECT_EQ(Front().ArmRightID, own) << EnumName(age);
    // This also prepares the next round: with own arms on both sides again, the next body swaps
    // both for its own, and its three taps start from the same point.
    Apply(AvatarPaletteResetItem({CharacterFeatureCategoryEnum::ArmLeft, CharacterFeatureCategoryEnum::ArmRight}));
    EXPECT_EQ(Front().ArmLeftID, own) << EnumName(age);
  }
}

// Each body is offered, and drawn at random with, only the limbs of its own size.
TEST_F(CreatorKidTest, EachBodyIsOfferedTheLimbsOfItsOwnSize) {
  using Size = CharacterFeatureAsset::BodySize;
  // Sizes are set on the hub's own assets, which the category's filter and the randomizer both
  // draw on. The baby's arm is left as it is.
  for (const Ref<CharacterFeatureAsset>& feature : CharacterFeatureHub::GetSharedInstance()->items) {
    if (feature->ID == kKidArm) feature->Metadata.SizedFor = Size::Kids;
    if (feature->ID == kArm || feature->ID == kOtherArm) feature->Metadata.SizedFor = Size::GrownUps;
  }
  Ref<AvatarFeatureCategory> arms = Assets::Create<AvatarFeatureCategory>();
  arms->FeatureCategories = {CharacterFeatureCategoryEnum::ArmRight};
  auto offered = [&](AgeSetting age) {
    List<int> ids;
    for (const Ref<CharacterFeatureAsset>& feature : arms->GetFilter().GetFeatures(age)) ids.Add(feature->ID);
    return ids;
  };
  EXPECT_EQ(offered(AgeSetting::Baby), List<int>{kBabyArm});
  EXPECT_EQ(offered(AgeSetting::Kid), List<int>{kKidArm});
  EXPECT_EQ(offered(AgeSetting::Adult), (List<int>{kArm, kOtherArm}));
  EXPECT_EQ(offered(AgeSetting::Old), (List<int>{kArm, kOtherArm}));

  // Runs after the sizes are set, so that the draws below go by them.
  Manager().GetRandomizer().Init();
  for (int i = 0; i < 300; ++i) {
    AvatarFeatureSet random;
    Manager().GetRandomizer().RandomizeFeatureSet(random, AgeSetting::None);
    const CharacterFeatureSet& look = random.CharacterFeatureSet;
    const bool kid = look.Age == AgeSetting::Kid;
    // Checks both directions at once: a kid must have the kid's arm on each side, and no other age
    // may have it.
    for (const int arm : {look.ArmLeftID, look.ArmRightID}) ASSERT_EQ(arm == kKidArm, kid) << EnumName(look.Age);
  }

  Avatars().SaveAvatarData(Grown(kOtherArm), false);
  Manager().TransitionToInterfaceState(AvatarInterfaceManager::InterfaceState::Customization, Slot(0));
  Apply(AvatarPaletteBodyTypeItem(AgeSetting::Kid));
  // Here kOtherArm is sized for grown-ups, so the kid's body replaces it even though it was
  // chosen. In the earlier test, where it had no such size, the kid kept it.
  EXPECT_EQ(Front().ArmRightID, kKidArm);
}

/// A creator whose new characters appear in a puff of smoke.
class CreatorSmokeTest : public CreatorWorld {
 protected:
  CreatorSmokeTest() {
    // The smoke does not start by itself, so IsPlaying tells whether the creator started it. As it
    // loops, it does not run out before the test looks, many frames later.
    Enter({Data::Map{{"name", "Smoke"},
                     {"components", Data::Array{Data::Map{
                                        {"class", "ParticleSystem"}, {"PlayOnActivate", false}, {"Looping", true}}}}}},
          {{"MannequinSmokeEffect", "Smoke"}});
  }
};

TEST_F(CreatorSmokeTest, TheFirstCharacterStandsReadyWithoutSmokeAndANewOneInAnEmptySlotPuffsIn) {
  const Ref<ParticleSystem> smoke = Scenes::Find<ParticleSystem>();
  Frame::Step(60);
  ASSERT_EQ(Manager().GetInterfaceState(), AvatarInterfaceManager::InterfaceState::Customization);
  EXPECT_FALSE(smoke->IsPlaying());
  Manager().TransitionToInterfaceState(AvatarInterfaceManager::InterfaceState::Slots, Slot(0));
  // Gives the change to the slots time to finish before the empty slot is opened.
  Frame::Step(60);
  Manager().TransitionToInterfaceState(AvatarInterfaceManager::InterfaceState::Customization, Slot(1));
  Frame::Step(30);
  EXPECT_TRUE(smoke->IsPlaying());
}

}  // namespace

namespace {

Data ViewNode(const std::string& name, Data::Array components, Data::Array children = {}) {
  return Data::Map{{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// The fields are taken by value because the class name is appended to them.
Data ViewComponent(const std::string& type, Data::Map fields = {}) {
  fields.emplace_back("class", type);
  return fields;
}

/// A root view whose sorter lays out a panel that hangs in it, as the palette's and the menu's contents do.
class CreatorDepthTest : public CreatorWorld {
 protected:
  CreatorDepthTest() {
    const Data unsaved = Data::Map{{"ignoreSerialize", true}};
    Data::Map sorter{{"DepthSorting", Data::Map{{"SortingType", "Base"}, {"SortArea", "."}}}, {"MySaveState", unsaved}};
    Data panel = ViewNode(
        "Panel", {ViewComponent("CollisionArea"), ViewComponent("ComponentContainer", {{"MySaveState", unsaved}})});
    Enter({ViewNode(
              "Root",
              {ViewComponent("CollisionArea"), ViewComponent("KeloView"), ViewComponent("ComponentContainer", sorter)},
              {panel})},
          {{"RootView", "Root"}});
    // The first layout has to be over before a test moves the panel, or it would be taken for an
    // answer to the change.
    Frame::Step(2);
    panel_ = Scenes::FindNode("Panel", Search::IncludeInactive);
  }

  /// The panel stands far behind its place in the root view, until the root's sorter lays it out again.
  bool LaidOutAfter(const std::function<void()>& change) {
    // A z of 5 lies well beyond the limit of 1 checked below, so the panel passes only if it was
    // laid out after the change. Moving it back on each call keeps the calls independent of one
    // another.
    panel_->SetLocalPosition({0, 0, 5});
    change();
    Frame::Step();
    return panel_->LocalPosition().z < 1;
  }

  Ref<Node> panel_;
};

TEST_F(CreatorDepthTest, TheRootViewIsLaidOutAgainAtEveryScreenAndCategoryChangeAndNotOtherwise) {
  EXPECT_LT(panel_->LocalPosition().z, 1) << "laid out at the first frame";
  // Without this case, a sorter that laid out the view at every frame would pass the checks that
  // follow.
  EXPECT_FALSE(LaidOutAfter([] {}));
  EXPECT_TRUE(LaidOutAfter([] { Manager().TransitionToInterfaceState(Interface::Slots, Slot(0)); }));
  const Ref<AvatarFeatureCategory> hair = Assets::Create<AvatarFeatureCategory>();
  EXPECT_TRUE(LaidOutAfter([&] { Manager().TransitionToCategory(hair, AvatarMenuGroup{}, false, true); }));
}

}  // namespace
