/*
 * Builds the ground that tests of the character creator stand on. The constructor loads the avatar
 * store, then fills and registers three assets: the features, the slots and the colour swatches.
 * Enter composes a location whose manager takes its default ids from the constants that the
 * features were made with, so the two must change together. As entering is a separate call, a test
 * can store avatars or prepare nodes and fields first. The destructor destroys the registered
 * assets.
 */
#include "tests/creator/CreatorWorld.h"

#include "characters/CharacterFeatureHub.h"
#include "creator/UserCreatedCharacterReferences.h"
#include "frame/Onboarding.h"

namespace {

// Hair gets an asset type of its own and the other categories share the plain one. The two flags
// land behind a first one that is true for all features: the baby arm, made with true and false,
// ends up as {true, true, false}.
Ref<CharacterFeatureAsset> Feature(int id, CharacterFeatureCategoryEnum category, bool babies, bool adults) {
  Ref<CharacterFeatureAsset> feature = category == CharacterFeatureCategoryEnum::Hair
                                           ? Assets::Create<CharacterFeatureHairAsset>()
                                           : Assets::Create<CharacterFeatureAsset>();
  feature->ID = id;
  feature->Category = category;
  feature->Metadata = {true, babies, adults};
  return feature;
}

// Runs from opaque black to opaque white whatever the category, so swatches differ by id and
// category alone.
Ref<AvatarColorSwatch> Swatch(int id, AvatarColorCategory category) {
  Ref<AvatarColorSwatch> swatch = Assets::Create<AvatarColorSwatch>();
  swatch->ID = id;
  swatch->Category = category;
  swatch->ColorA = Color(0, 0, 0, 1);
  swatch->ColorB = Color(1, 1, 1, 1);
  return swatch;
}

}  // namespace

CreatorWorld::CreatorWorld() {
  using enum CharacterFeatureCategoryEnum;
  // The store of avatars is read once a launch: this one's begins on the world's new disk, as a first launch does.
  Avatars().Load();
  Ref<CharacterFeatureHub> hub = Assets::Create<CharacterFeatureHub>();
  hub->items = {Feature(kHead, Head, true, true),          Feature(kHair, Hair, true, true),
                Feature(kOtherHair, Hair, false, true),    Feature(kArm, ArmRight, false, true),
                Feature(kOtherArm, ArmRight, false, true), Feature(kBabyArm, ArmRight, true, false),
                Feature(kLeg, LegRight, false, true),      Feature(kBabyLeg, LegRight, true, false),
                Feature(kWrinkles, Wrinkles, false, true), Feature(kFreckles, Freckles, true, true),
                Feature(kKidArm, ArmRight, false, true),   Feature(kKidLeg, LegRight, false, true)};
  Assets::Register(CharacterFeatureHub::RESOURCE_PATH, hub);

  Ref<UserCreatedCharacterReferences> references = Assets::Create<UserCreatedCharacterReferences>();
  for (int i = 0; i < kSlots; ++i) references->References.Add(Slot(i));
  Assets::Register(UserCreatedCharacterReferences::RESOURCE_PATH, references);

  Ref<AvatarColorSwatchHub> swatchHub = Assets::Create<AvatarColorSwatchHub>();
  swatches = {Swatch(101, AvatarColorCategory::Skin), Swatch(102, AvatarColorCategory::Skin),
              Swatch(701, AvatarColorCategory::Hair), Swatch(201, AvatarColorCategory::Eyebrows)};
  swatchHub->items = swatches;
  Assets::Register(AvatarColorSwatchHub::RESOURCE_PATH, swatchHub);
  // Kept for the destructor, which has to destroy the very assets registered here.
  registered = {hub, references, swatchHub};
}

CreatorWorld::~CreatorWorld() {
  for (const Ref<Asset>& asset : registered) DestroyNow(asset);
}

IDcomponent CreatorWorld::Slot(int index) {
  // Slot 0 has the id 101, and the last of the thirty, slot 29, has 130.
  return IDcomponent("CharacterCreatorLocation", static_cast<uint32_t>(101 + index));
}

// The hair is the one part a caller chooses, so tests can tell stored avatars apart by it. Left
// and right limbs share an id, as the features list limbs under the right side only.
AvatarFeatureSet CreatorWorld::Stored(int slot, int hairID) {
  AvatarFeatureSet avatar;
  avatar.CharacterID = Slot(slot);
  CharacterFeatureSet& look = avatar.CharacterFeatureSet;
  look.Age = AgeSetting::Kid;
  look.HeadID = kHead;
  look.HairID = hairID;
  look.ArmLeftID = look.ArmRightID = kArm;
  look.LegLeftID = look.LegRightID = kLeg;
  return avatar;
}

void CreatorWorld::Enter(Data::Array extraNodes, Data::Map managerFields) {
  Data::Map defaults{{"DefaultHeadID", kHead},     {"DefaultHairID", kHair},           {"DefaultArmID", kArm},
                     {"DefaultLegID", kLeg},       {"DefaultWrinklesID", kWrinkles},   {"DefaultBabyHeadID", kHead},
                     {"DefaultBabyHairID", kHair}, {"DefaultBabyArmID", kBabyArm},     {"DefaultBabyLegID", kBabyLeg},
                     {"DefaultTorsoID", kTorso},   {"class", "AvatarInterfaceManager"}};
  // Added behind the defaults, so a test names just the fields it needs besides them.
  for (auto& field : managerFields) defaults.push_back(std::move(field));
  Data::Array nodes{
      Data::Map{{"name", "Views"}, {"components", Data::Array{Data::Map{{"class", "KeloUIManager"}}}}},
      Data::Map{{"name", "Touches"},
                {"components", Data::Array{Data::Map{{"class", "CollisionArea"}},
                                           Data::Map{{"class", "VimoUITouchInputParser"}, {"CBArea", "."}},
                                           Data::Map{{"class", "VimoUITouches"}}}}},
      Data::Map{{"name", "Manager"}, {"components", Data::Array{defaults}}}};
  for (Data& node : extraNodes) nodes.push_back(std::move(node));
  // Switched off before the location is entered, so its components already start without any
  // introduction.
  Onboarding::SetEnabled(false);
  world.AddLocation("Studio", nodes);
  TestWorld::Enter("Studio");
}
