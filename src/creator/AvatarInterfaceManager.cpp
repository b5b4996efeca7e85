/*
 * Runs the character creator: the slots, the customization of one character, and the way out. The
 * character being edited has two looks, one as a baby and one for the other ages, and
 * `frontFeatureSet` and `backFeatureSet` point at the shown and the hidden one.
 * LoadCharacterForEditing fills both; colours and randomized looks then go through
 * ApplyFeatureSet, which merges them into the front, carries the common parts to the back, dresses
 * the mannequin and tells the listeners. SaveCustomizationChanges stores the front look if it was
 * changed, and SaveChanges writes the avatar file.
 */
#include "creator/AvatarInterfaceManager.h"

#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterPartHelper.h"
#include "creator/AvatarCategoryListController.h"
#include "creator/AvatarFeatureCategory.h"
#include "creator/AvatarInterfaceTransitionDriver.h"
#include "creator/AvatarMannequin.h"
#include "creator/AvatarPaletteController.h"
#include "creator/AvatarRandomization.h"
#include "creator/AvatarSerializationManager.h"
#include "creator/AvatarSlots.h"
#include "creator/CharacterFeatureDragDropTarget.h"
#include "creator/CharacterItemHelper.h"
#include "creator/CreatorToolsEventTracker.h"
#include "creator/UserCreatedCharacterReferences.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/window/Screen.h"
#include "frame/InitiatePools.h"
#include "frame/PlaysetPlugin.h"
#include "frame/RecursiveAdditions.h"
#include "frame/ResourcePackageCharacterCreatorUI.h"
#include "frame/WaitForScene.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "placement/SceneDepthHandler.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE_ENUM(AvatarInterfaceManager::InterfaceState, Slots, Customization);
DESCRIBE(AvatarInterfaceManager, Behaviour, MannequinTemplate, MannequinPreviewCopyCamera, RootView, MannequinAnchor,
         MannequinSmokeEffect, BackgroundView, PaletteController, CategoryListController, SlotsView, VavavevBackground,
         BackButton, DefaultBabyHeadID, DefaultBabyEarsID, DefaultBabyTorsoID, DefaultBabyLegID, DefaultBabyArmID,
         DefaultBabyEyebrowsID, DefaultBabyEyesID, DefaultBabyMouthID, DefaultBabyNoseID, DefaultBabyHairID,
         DefaultBabyClothingID, DefaultHeadID, DefaultEarsID, DefaultTorsoID, DefaultLegID, DefaultArmID,
         DefaultEyebrowsID, DefaultEyesID, DefaultMouthID, DefaultNoseID, DefaultHairID, DefaultClothingID,
         DefaultWrinklesID, DefaultKidTorsoID, DefaultKidLegID, DefaultKidArmID);

using Category = CharacterFeatureCategoryEnum;

namespace {

// Ties a node, by its path below the mannequin's root, to the category that its drop target stands
// for.
struct TargetPart {
  const char* path;
  Category category;
};

// The drop targets of the big mannequin. Limbs, the torso and the head take their drawings' bounds; the face's
// parts, the hair, the shirt and the hat share one box about the head.
constexpr TargetPart kFittedTargets[] = {
    {"ArmLeft/ArmLeftMesh", Category::ArmLeft},
    {"ArmRight/ArmRightMesh", Category::ArmRight},
    {"LegLeft/LegLeftMesh", Category::LegLeft},
    {"LegRight/LegRightMesh", Category::LegRight},
    {"Torso", Category::Torso},
    {"HeadPivot/Head", Category::Head},
    {"HeadPivot/MaskSpot", Category::Mask},
};
constexpr TargetPart kBoxTargets[] = {
    {"HeadPivot/Face/Eyebrows", Category::Eyebrows},
    {"HeadPivot/Face/Eyes", Category::Eyes},
    {"HeadPivot/Ears", Category::Ears},
    {"HeadPivot/EarsAccessory", Category::EarsAccessory},
    {"HeadPivot/Face/Nose", Category::Nose},
    {"HeadPivot/Face/Mouth", Category::Mouth},
    {"HeadPivot/Face/Blush", Category::Blush},
    {"HeadPivot/Face/Freckles", Category::Freckles},
    {"HeadPivot/Face/Wrinkles", Category::Wrinkles},
    {"HeadPivot/Face/HairFacialFront", Category::Beard},
    {"HeadPivot/HairFront", Category::Hair},
    {"Torso/ShirtFront", Category::Clothes},
    {"HeadPivot/HatSpot", Category::Hat},
};
constexpr float kBoxTargetSize = 2;

/// A stored avatar shows what it was saved with and no more: what it lacks, it must not take from the defaults.
AvatarFeatureSet WithoutDefaults(AvatarFeatureSet stored) {
  CharacterFeatureSet& features = stored.CharacterFeatureSet;
  // Walks the enum by number, so it covers just what is declared between `Blush` and `Mask`. A 0
  // would count as not set when the look is merged and leave the default standing, while
  // `kRemoveFeature` clears it.
  for (int i = static_cast<int>(Category::Blush); i <= static_cast<int>(Category::Mask); ++i) {
    const auto category = static_cast<Category>(i);
    if (features.GetFeatureByCategory(category) == 0)
      features.SetFeatureByCategory(category, CharacterFeatureSet::kRemoveFeature);
  }
  for (int* id : {&features.TorsoBackID, &features.TorsoAccessoryID, &features.ArmLeftAccessoryID,
                  &features.ArmRightAccessoryID, &features.LegLeftAccessoryID, &features.LegRightAccessoryID}) {
    if (*id == 0) *id = CharacterFeatureSet::kRemoveFeature;
  }
  return stored;
}

// Turns two opposite corners in pixels into one rectangle in world units. Both are taken at the
// near plane, and their depth is dropped.
Rect ToVudizRect(Ref<Camera> camera, Vec2 min, Vec2 max) {
  const Vec3 a = camera->ScreenToWorld({min.x, min.y, camera->Near});
  const Vec3 b = camera->ScreenToWorld({max.x, max.y, camera->Near});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace

// Front and back share ownership of the two sets instead of copying them, and they point at
// something from the start, before a character is loaded.
AvatarInterfaceManager::AvatarInterfaceManager()
    : babyFeatureSet(MakeShared<ReferencedFeatureSet>()),
      adultFeatureSet(MakeShared<ReferencedFeatureSet>()),
      frontFeatureSet(adultFeatureSet),
      backFeatureSet(babyFeatureSet),
      Randomizer(std::make_unique<AvatarRandomization>()) {}

AvatarInterfaceManager::~AvatarInterfaceManager() = default;

void AvatarInterfaceManager::MeasureScreen() {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera the rectangles stay as they are, and OnFirstFrame measures again if the
  // width is still 0.
  if (!camera) return;
  const Rect safe = Screen::SafeArea();
  InterfaceRect = ToVudizRect(camera, {safe.x, safe.y}, {safe.x + safe.width, safe.y + safe.height});
  ScreenVudizRect = ToVudizRect(camera, {0, 0}, {static_cast<float>(Screen::Width()), Screen::Height()});
}

void AvatarInterfaceManager::FindDepthContainers() {
  rootViewCC = RootView ? RootView->GetComponent<ComponentContainer>() : nullptr;
  backgroundCC = BackgroundView ? BackgroundView->GetComponent<ComponentContainer>() : nullptr;
}

void AvatarInterfaceManager::RefreshRootThickness() {
  if (rootViewCC) rootViewCC->DepthSorting.CalculateBaseThickness();
}

void AvatarInterfaceManager::RecalculateDepthThickness(Ref<Node> view) {
  if (const Ref<ComponentContainer> base = view ? ComponentContainer::GetBaseObjectForTransform(view) : nullptr)
    base->DepthSorting.CalculateBaseThickness();
}

void AvatarInterfaceManager::OnCreate() {
  Instance = this;
  FindDepthContainers();
  MeasureScreen();
  if (MannequinPreviewCopyCamera) {
    // Drawn by hand, once for each drag out of the palette, into a picture of its own.
    MannequinPreviewCopyCamera->SetEnabled(false);
    // The camera takes a mask and not a layer number: layer 5, say, would become 32. It therefore
    // draws that single layer.
    MannequinPreviewCopyCamera->Layers = LayerMask{1} << MANNEQUIN_COPY_CAMERA_LAYER;
    // Fully transparent, so the picture holds nothing but what the camera draws.
    MannequinPreviewCopyCamera->Background = Color(0, 0, 0, 0);
    if (!MannequinPreviewCopyCamera->Target)
      MannequinPreviewCopyCamera->Target = Own(Assets::Create<RenderTexture>(kCopyResolution, kCopyResolution));
  }
  frontFeatureSet = adultFeatureSet;
  backFeatureSet = babyFeatureSet;
  HasMadeChangesToCharacters = false;
  // The load arguments arrive through this event, and ButtonTapped does nothing until they have.
  // OnDestroyed takes the listener off again.
  LoadingManager::Instance()->CompletelyLoadedScene.Add(this, &AvatarInterfaceManager::OnLoadingCompleted);
}

void AvatarInterfaceManager::OnDestroyed() {
  if (const Ref<LoadingManager> loading = LoadingManager::Instance())
    loading->CompletelyLoadedScene.Remove(this, &AvatarInterfaceManager::OnLoadingCompleted);
  // Another manager may have taken over `Instance` by now, and its entry must stay.
  if (Instance == this) Instance = nullptr;
}

void AvatarInterfaceManager::OnFirstFrame() {
  if (ScreenVudizRect.width == 0) MeasureScreen();
  InitiatePools::InitPools();
  if (MannequinTemplate) MannequinPool.InitPool(MannequinTemplate, kMannequinPoolSize);
  if (MannequinTemplate && MannequinAnchor) {
    mannequin = Instantiate(MannequinTemplate, MannequinAnchor->node());
    mannequin->node()->SetLocalPosition({});
    mannequin->SetSVGTolerance(SVGToleranceLevel::HighDetail);
    mannequin->ScaleTransform->SetLocalScale({kMannequinScale, kMannequinScale, 1});
    // Points into the mannequin itself, so it holds only as long as the mannequin lives.
    mannequinDepthSort = &mannequin->DepthSorting;
    AddDragDropTargetsToMannequin();
  }
  if (MannequinSmokeEffect) MannequinSmokeEffect->node()->SetSiblingIndex(-1);
  // Read here once and handed to each transition to customization as the mannequin's place.
  if (MannequinAnchor) mannequinCustomizationPosition = MannequinAnchor->GetUIPosition();
  for (Ref<ComponentContainer> container : Scenes::FindAll<ComponentContainer>())
    VimoSerialization::SetupDepth(container);
  const Ref<SceneDepthHandler> depth = SceneDepthHandler::Instance();
  for (Ref<ComponentContainer> view : {rootViewCC, backgroundCC}) {
    if (view) depth->AddToPendingThickness(view->DepthSorting);
  }
  if (mannequinDepthSort) depth->AddToPendingThickness(*mannequinDepthSort);
  if (CategoryListController) {
    // Kept together with `firstCategory`, because TransitionToCustomizationScreen opens the
    // palette on this pair.
    firstCategoryGroup = CategoryListController->PopulateCategoryList(firstCategory);
  }
  Randomizer->Init();
  if (RootView) {
    // The new size has to be in place before the layout below is worked out.
    if (RootView->rect) RootView->rect->SetSize(InterfaceRect.width, InterfaceRect.height);
    RootView->RelayoutRecursively();
  }
  if (BackgroundView) BackgroundView->AdaptToScreenSize(InterfaceRect, ScreenVudizRect);
  if (PaletteController) PaletteController->AdaptToScreenSize(InterfaceRect);
  // Hidden only after the mannequin beneath it has been built and its drop targets measured from
  // its drawings.
  if (MannequinAnchor) MannequinAnchor->node()->SetActive(false);
  if (BackButton) BackButton->AddListener(this);
  if (AudioManager::AllowedToPlayMusic() && ResourcePackageCharacterCreatorUI::IsPresent()) {
    AudioManager::Play(
        AudioParams::Create(ResourcePackageCharacterCreatorUI::Instance()->SFX_Music, {}, 1, true, true));
  }
}

// Needs `mannequin` to be set. A path that the mannequin does not have is passed over in silence.
void AvatarInterfaceManager::AddDragDropTargetsToMannequin() {
  const Ref<Node> root = mannequin->node();
  auto add = [&](const TargetPart& part, bool fitted) {
    const Ref<Node> at = root->Find(part.path);
    if (!at) return;
    const Ref<CharacterFeatureDragDropTarget> target = at->AddComponent<CharacterFeatureDragDropTarget>();
    target->SetCharacterFeatureCategory(part.category);
    const Ref<CollisionArea> area = target->GetArea();
    // This leaves the lambda and not the method, so the remaining parts still get their targets.
    if (!area) return Log::Error("Missing area on drag drop target: {}", at->Name);
    if (fitted) {
      const Bounds bounds = RecursiveAdditions::TotalBounds(at, false, true);
      // A part without a drawing has empty bounds. Its area then keeps the size it came with
      // instead of shrinking to nothing.
      if (bounds.Size() != Vec3(0)) area->SetSizeToBounds(bounds);
    } else {
      // Starting at minus half the size centres the box on the node: with a size of 2 it runs from
      // -1 to 1 both ways.
      area->BoxTestRect.BlPos = Vec2(-kBoxTargetSize / 2);
      area->SetSize(kBoxTargetSize, kBoxTargetSize);
    }
  };
  for (const TargetPart& part : kFittedTargets) add(part, true);
  for (const TargetPart& part : kBoxTargets) add(part, false);
}

void AvatarInterfaceManager::OnLoadingCompleted(Shared<LoadingManager::LoadArgs> args) {
  auto creatorArgs = args.As<CharacterCreatorLoadArgs>();
  // The arguments say where to go on leaving, so the creator cannot run with those of another
  // kind.
  if (!creatorArgs) throw Fault("Trying to access CC without correct args!");
  loadArgs = creatorArgs;
  LoadingManager::LocationBeforeEnteringTool = creatorArgs->PreviousLocation;
}

void AvatarInterfaceManager::Tick() {
  if (checkIfSlotsViewShouldBeSkipped) {
    const Ref<UserCreatedCharacterReferences> references = UserCreatedCharacterReferences::GetSharedInstance();
    const AvatarSerializationManager& avatars = AvatarSerializationManager::GetSharedInstance();
    // One saved character among the references is enough to keep the slots on screen. If five are
    // referenced and none is saved, the first is opened directly.
    const bool anyStored = references->References.FindIndex(
                               [&](const IDcomponent& id) { return avatars.HasSaveDataForCharacter(id); }) >= 0;
    // Still skipping: the first character simply stands there, with no smoke.
    if (!anyStored && !references->References.Empty()) {
      TransitionToCustomizationScreen(references->References[0]);
      // The screen was opened without TransitionToInterfaceState, so the state and the refresh
      // that it would have set are set here.
      interfaceState = InterfaceState::Customization;
      shouldRefreshRootThickness = true;
    }
    // Lowered after the transition and not before, as TransitionToCustomizationScreen reads it.
    // From then on the check is not repeated.
    checkIfSlotsViewShouldBeSkipped = false;
  }
  // Reads and clears the request in one go, so several state changes since the last tick cost one
  // recalculation.
  if (std::exchange(shouldRefreshRootThickness, false)) RefreshRootThickness();
  // Escape acts as the back button. Null will do for the button, because ButtonTapped ignores its
  // argument.
  if (!isTransitioning && Input::WentDown(Key::Escape)) ButtonTapped(nullptr);
}

void AvatarInterfaceManager::PlayClip(Ref<SoundClip> clip) const {
  if (clip) AudioManager::Play(AudioParams::Create(clip));
}

void AvatarInterfaceManager::ButtonTapped(Ref<KeloButton> /*button*/) {
  // ExitCharacterCreator reads `loadArgs` without a check, so nothing may happen before they
  // arrive. A tap during a transition is dropped, not kept for later.
  if (!loadArgs || isTransitioning) return;
  if (ResourcePackageCharacterCreatorUI::IsPresent())
    PlayClip(ResourcePackageCharacterCreatorUI::Instance()->SFX_ButtonBack);
  // Going back is done in two steps: from customization to the slots, and only from the slots out
  // of the creator.
  if (interfaceState == InterfaceState::Customization) {
    TransitionToInterfaceState(InterfaceState::Slots, frontFeatureSet->Value.CharacterID);
    return;
  }
  LoadingManager::Transition(ExitCharacterCreator());
}

Routine AvatarInterfaceManager::ExitCharacterCreator() {
  co_await NextFrame();
  co_await WaitForScene(kSceneSettleTimeout);
  // Has to come before the load, since the look being edited is held by this scene's manager.
  // False leaves the scene files unwritten.
  SaveChanges(false);
  LoadingManager::Load(loadArgs->ReturnToVavavevCentral ? PlaysetPlugin::CHARACTER_CREATOR_SCENE
                                                        : loadArgs->PreviousLocation);
}

void AvatarInterfaceManager::SetIsTransitioning(bool value) {
  isTransitioning = value;
  // The flag holds off the back button and Escape, while this stops touches on everything below
  // the root view.
  if (RootView) RootView->RejectsAllTouches = value;
}

AvatarSlotsController& AvatarInterfaceManager::GetSlotsController() {
  if (!slotsController) slotsController = std::make_unique<AvatarSlotsController>();
  return *slotsController;
}

void AvatarInterfaceManager::TransitionToInterfaceState(InterfaceState state, const IDcomponent& characterID) {
  if (state == InterfaceState::Customization) TransitionToCustomizationScreen(characterID);
  if (state == InterfaceState::Slots) TransitionToCharacterSlots(characterID);
  // Set only after the transition has begun: on the way to the slots SaveCustomizationChanges runs
  // inside it and stores nothing unless the state still reads `Customization`.
  interfaceState = state;
  shouldRefreshRootThickness = true;
}

void AvatarInterfaceManager::TransitionToCustomizationScreen(const IDcomponent& characterID) {
  LoadCharacterForEditing(characterID);
  // Relies on LoadCharacterForEditing having just run. It leaves the flag false for a saved
  // character and true for one made up on the spot, so only a new character gets smoke.
  const bool isNew = isFeatureSetChanged && !checkIfSlotsViewShouldBeSkipped;
  const Ref<ParticleSystem> smoke = isNew ? MannequinSmokeEffect : nullptr;
  StartRoutine(AvatarInterfaceTransitionDriver::TransitionToCustomization(
      PaletteController, CategoryListController, SlotsView, VavavevBackground, MannequinAnchor, characterID, smoke,
      mannequinCustomizationPosition));
  // Opened silently and on the features, not the colour picker. If that is what the palette
  // already shows, TransitionToCategory returns at once.
  if (firstCategory && firstCategoryGroup) TransitionToCategory(firstCategory, *firstCategoryGroup, false, true);
}

void AvatarInterfaceManager::TransitionToCharacterSlots(const IDcomponent& characterID) {
  SaveCustomizationChanges();
  StartRoutine(AvatarInterfaceTransitionDriver::TransitionToSlots(PaletteController, CategoryListController, SlotsView,
                                                                  VavavevBackground, MannequinAnchor, characterID));
}

// Both sets start over with the defaults of their age, so nothing of the character edited before
// shines through. The stored or new look is then merged over one of them.
void AvatarInterfaceManager::LoadCharacterForEditing(const IDcomponent& characterID) {
  babyFeatureSet->Value = AvatarFeatureSet{};
  babyFeatureSet->Value.CharacterFeatureSet.Age = AgeSetting::Baby;
  AddDefaultFeatures(babyFeatureSet->Value);
  adultFeatureSet->Value = AvatarFeatureSet{};
  adultFeatureSet->Value.CharacterFeatureSet.Age = AgeSetting::Adult;
  AddDefaultFeatures(adultFeatureSet->Value);
  originalFeatureSet = AvatarSerializationManager::GetSharedInstance().GetSaveDataForCharacterID(characterID);
  if (originalFeatureSet) {
    AvatarFeatureSet stored = *originalFeatureSet;
    // Done on a copy: what the character wears now becomes the look to edit, while
    // `originalFeatureSet` stays as it was stored.
    stored.ApplyCurrentOverrides();
    ApplyFeatureSet(WithoutDefaults(stored));
    // ApplyFeatureSet has just raised this flag, but showing a saved character is no edit. Leaving
    // without a change then stores nothing.
    isFeatureSetChanged = false;
  } else {
    static constexpr AgeSetting kAges[] = {AgeSetting::Baby, AgeSetting::Kid, AgeSetting::Adult};
    AvatarFeatureSet fresh;
    // `Old` is not among the ages drawn; a new character begins as a baby, a kid or an adult.
    fresh.CharacterFeatureSet.Age = kAges[Random::Int(0, 3)];
    Randomizer->RandomizeColors(fresh);
    // Needs the age set above to choose the right defaults. It assigns only feature IDs, so the
    // random colours stay.
    AddDefaultFeatures(fresh);
    ApplyFeatureSet(fresh);
  }
  // The merge in ApplyFeatureSet does not carry the ID over. Both sets get it, because either may
  // be in front when the character is saved.
  babyFeatureSet->Value.CharacterID = characterID;
  adultFeatureSet->Value.CharacterID = characterID;
}

// Overwrites these features whether or not they were set, so it belongs before a stored look is
// merged in, and the set's age must be right beforehand.
void AvatarInterfaceManager::AddDefaultFeatures(AvatarFeatureSet& featureSet) const {
  using Set = CharacterFeatureSet;
  using Manager = AvatarInterfaceManager;
  // Each feature with its default for babies and for everyone else; the limbs and the body follow the age.
  static constexpr std::tuple<int Set::*, int Manager::*, int Manager::*> kDefaults[] = {
      {&Set::HeadID, &Manager::DefaultBabyHeadID, &Manager::DefaultHeadID},
      {&Set::EarsID, &Manager::DefaultBabyEarsID, &Manager::DefaultEarsID},
      {&Set::EyebrowsID, &Manager::DefaultBabyEyebrowsID, &Manager::DefaultEyebrowsID},
      {&Set::EyesID, &Manager::DefaultBabyEyesID, &Manager::DefaultEyesID},
      {&Set::MouthID, &Manager::DefaultBabyMouthID, &Manager::DefaultMouthID},
      {&Set::NoseID, &Manager::DefaultBabyNoseID, &Manager::DefaultNoseID},
      {&Set::HairID, &Manager::DefaultBabyHairID, &Manager::DefaultHairID},
      {&Set::ClothingID, &Manager::DefaultBabyClothingID, &Manager::DefaultClothingID},
  };
  Set& set = featureSet.CharacterFeatureSet;
  const bool baby = set.Age == AgeSetting::Baby;
  // A kid falls under the other ages here and gets, for example, `DefaultHeadID`. Only the torso,
  // arms and legs below have defaults of a kid's own.
  for (const auto& [feature, babyDefault, otherDefault] : kDefaults)
    set.*feature = this->*(baby ? babyDefault : otherDefault);
  set.TorsoID = DefaultTorsoIDFor(set.Age);
  set.ArmLeftID = set.ArmRightID = DefaultArmIDFor(set.Age);
  set.LegLeftID = set.LegRightID = DefaultLegIDFor(set.Age);
  if (set.Age == AgeSetting::Old) set.WrinklesID = DefaultWrinklesID;
}

namespace {

// A kid's default of 0 means that there is none. With kid 0 and other 40 a kid gets 40; with kid
// 12 it gets 12, and an adult 40 in both cases.
int ForAge(AgeSetting age, int baby, int kid, int other) {
  if (age == AgeSetting::Baby) return baby;
  return age == AgeSetting::Kid && kid != 0 ? kid : other;
}

}  // namespace

int AvatarInterfaceManager::DefaultArmIDFor(AgeSetting age) const {
  return ForAge(age, DefaultBabyArmID, DefaultKidArmID, DefaultArmID);
}

int AvatarInterfaceManager::DefaultLegIDFor(AgeSetting age) const {
  return ForAge(age, DefaultBabyLegID, DefaultKidLegID, DefaultLegID);
}

int AvatarInterfaceManager::DefaultTorsoIDFor(AgeSetting age) const {
  return ForAge(age, DefaultBabyTorsoID, DefaultKidTorsoID, DefaultTorsoID);
}

// Reads the old age from `features` and does not change it, so it must be called before the new
// age is written there.
void AvatarInterfaceManager::ChangeDefaultLimbs(CharacterFeatureSet& features, AgeSetting to) const {
  const AgeSetting from = features.Age;
  // Only the default torso follows the age; one that was picked stays.
  if (features.TorsoID == DefaultTorsoIDFor(from)) features.TorsoID = DefaultTorsoIDFor(to);
  // A limb drawn to the old body's size does not fit the new one either.
  auto follow = [to](int& id, int fromDefault, int toDefault) {
    const Ref<CharacterFeatureAsset> limb = CharacterFeatureHub::GetSharedInstance()->GetCharacterFeature(id);
    // A limb that the registry does not know is kept unless it is the old default. A picked limb
    // sized for kids is replaced when the body becomes an adult's, while one sized for neither
    // stays if the creator offers it to the new age.
    if (id == fromDefault || (limb && !AvatarFeatureFilter::IsOfferedTo(*limb, to))) id = toDefault;
  };
  for (int* arm : {&features.ArmLeftID, &features.ArmRightID}) follow(*arm, DefaultArmIDFor(from), DefaultArmIDFor(to));
  for (int* leg : {&features.LegLeftID, &features.LegRightID}) follow(*leg, DefaultLegIDFor(from), DefaultLegIDFor(to));
}

// Takes the look by value because it may fill in the age. The steps build on each other: choose
// the front, merge, bring the back in line, then dress the mannequin and tell the listeners.
void AvatarInterfaceManager::ApplyFeatureSet(AvatarFeatureSet featureSet) {
  CharacterFeatureSet& incoming = featureSet.CharacterFeatureSet;
  // No age means the one now shown. This must be settled before the sets are chosen, or `None`
  // would always pick the adult one.
  if (incoming.Age == AgeSetting::None) incoming.Age = frontFeatureSet->Value.CharacterFeatureSet.Age;
  const bool baby = incoming.Age == AgeSetting::Baby;
  // The adult set serves every age but `Baby`, so kid, adult and old replace one another in it,
  // while a change to or from baby swaps front and back.
  frontFeatureSet = baby ? babyFeatureSet : adultFeatureSet;
  backFeatureSet = baby ? adultFeatureSet : babyFeatureSet;
  AvatarFeatureSet& front = frontFeatureSet->Value;
  AvatarFeatureSet& back = backFeatureSet->Value;
  // Merges instead of replacing: features that the incoming look leaves unset keep what the front
  // already had.
  front.OverrideWithFeatureSet(featureSet);

  CharacterFeatureSet& b = back.CharacterFeatureSet;
  const CharacterFeatureSet& f = front.CharacterFeatureSet;
  // Hair, hat, mask and the colours below belong to both looks, so they stay when the age changes
  // between baby and the rest. Clothes, limbs and the face's features stay separate in each set.
  b.HairID = f.HairID;
  b.HatID = f.HatID;
  b.MaskID = f.MaskID;
  for (auto color :
       {&CharacterFeatureSet::SkinColor, &CharacterFeatureSet::BlushColor, &CharacterFeatureSet::NoseColor,
        &CharacterFeatureSet::FrecklesColor, &CharacterFeatureSet::WrinklesColor, &CharacterFeatureSet::ScarColor,
        &CharacterFeatureSet::HairColor, &CharacterFeatureSet::EyebrowsColor, &CharacterFeatureSet::ArmHairColor,
        &CharacterFeatureSet::BodyHairColor, &CharacterFeatureSet::FacialHairColor})
    b.*color = f.*color;
  // Goes with the colours above: without it, the swatches marked as chosen would not match the
  // colours after a change of age.
  back.CopySelectionsFrom(front);

  ShowOnMannequin();
  if (PaletteController) PaletteController->OnMannequinChanged(front);
  // A listener may add or remove listeners while it is called, so the loop runs over a copy.
  for (Ref<IAvatarMannequinListener> listener : mannequinListeners.Copy()) {
    if (listener) listener->OnMannequinChanged(front);
  }
  if (mannequin) mannequin->ScheduleRefreshDepthSorting();
  isFeatureSetChanged = true;
  HasMadeChangesToCharacters = true;
}

void AvatarInterfaceManager::ShowOnMannequin() {
  if (!mannequin) return;
  mannequin->Dress(frontFeatureSet->Value.CharacterFeatureSet);
  if (mannequin->ItemHelper) mannequin->ItemHelper->SetSVGTolerance(SVGToleranceLevel::HighDetail);
}

// Changes a copy and hands it to ApplyFeatureSet, so that the back set, the mannequin and the
// listeners follow. Each move of the shade slider's knob takes this path.
void AvatarInterfaceManager::SelectColor(Ref<AvatarColorSwatch> swatch, float lerpAmount) {
  AvatarFeatureSet copy = frontFeatureSet->Value;
  copy.SelectColor(AvatarColorSelection{swatch, lerpAmount});
  ApplyFeatureSet(copy);
}

// The hidden set is randomized too, so a later change between baby and the rest also shows a new
// look. This has to precede ApplyFeatureSet, which then gives the hidden set the hair, hat, mask
// and colours of the shown one.
void AvatarInterfaceManager::ApplyRandomizedFeatureSet(AvatarFeatureSet featureSet) {
  if (featureSet.CharacterFeatureSet.Age == AgeSetting::Baby) {
    static constexpr AgeSetting kOthers[] = {AgeSetting::Kid, AgeSetting::Adult};
    Randomizer->RandomizeFeatureSet(adultFeatureSet->Value, kOthers[Random::Int(0, 2)]);
  } else {
    Randomizer->RandomizeFeatureSet(babyFeatureSet->Value, AgeSetting::Baby);
  }
  ApplyFeatureSet(featureSet);
}

// Gives a copy, so changes to it do not reach the edited look. `None` asks for the one shown, and
// any age but `Baby` gets the adult set as it stands: a request for `Kid` can return a look whose
// age is `Adult`.
AvatarFeatureSet AvatarInterfaceManager::GetFeatureSet(AgeSetting age) const {
  if (age == AgeSetting::Baby) return babyFeatureSet->Value;
  if (age == AgeSetting::None) return frontFeatureSet->Value;
  return adultFeatureSet->Value;
}

int AvatarInterfaceManager::GetSelectedFeatureID(Category category) const {
  const CharacterFeatureSet& front = frontFeatureSet->Value.CharacterFeatureSet;
  switch (category) {
    case Category::Blush:
    case Category::Eyebrows:
    case Category::Eyes:
    case Category::Freckles:
    case Category::Mouth:
    case Category::Nose:
    case Category::Wrinkles:
    case Category::Scar:
    case Category::Hair:
    case Category::LegLeft:
    case Category::LegRight:
    case Category::ArmLeft:
    case Category::ArmRight:
    case Category::Clothes:
    case Category::Hat:
    case Category::Mask:
    case Category::EarsAccessory: return front.GetFeatureByCategory(category);  // The antennae's own category.
    // A beard is kept in the look as facial hair, so its ID is read from that field directly.
    case Category::Beard: return front.FacialHairID;
    // A category not listed above logs an error and gives -1, so callers must not take the result
    // for a feature without checking.
    default: Log::Error("Not implemented: {}", EnumName(category)); return -1;
  }
}

void AvatarInterfaceManager::TransitionToCategory(Ref<AvatarFeatureCategory> nextCategory,
                                                  const AvatarMenuGroup& menuGroup, bool goToColorPicker, bool silent) {
  // Both must match for nothing to happen: going from a category's features to its colour picker
  // is still a transition.
  if (nextCategory == currentCategory && goToColorPicker == isCurrentlyInColorPicker) return;
  // Recorded before the palette and the listeners are told, so that whatever they set off already
  // finds the new state.
  currentCategory = nextCategory;
  isCurrentlyInColorPicker = goToColorPicker;
  if (PaletteController) PaletteController->TransitionToCategory(nextCategory, menuGroup, goToColorPicker);
  const Ref<AvatarCategoryListController> list = CategoryListController;
  // A sound that was asked for earlier has precedence; the one for opening a category is only the
  // fallback.
  if (list && !list->HasRequestedSoundEffect())
    list->RequestSoundEffect(AvatarCategoryListController::CategorySoundEffect::CategoryOpened);
  for (Ref<IAvatarFeatureCategoryListener> listener : categoryListeners.Copy()) {
    if (listener) listener->OnFeatureCategorySelected(nextCategory, goToColorPicker);
  }
  // Settled after the listeners have run. A silent opening has to cancel the request, or it would
  // still be pending at the next one.
  if (list) silent ? list->CancelRequestedSoundEffect() : list->PlayRequestedSoundEffect();
  RefreshRootThickness();
}

void AvatarInterfaceManager::DeleteAvatar(const IDcomponent& characterID) {
  AvatarSerializationManager& avatars = AvatarSerializationManager::GetSharedInstance();
  // A slot that holds no saved character has nothing to clear, and no deletion is reported for it.
  if (!avatars.HasSaveDataForCharacter(characterID)) return;
  avatars.ClearAvatarData(characterID);
  if (CreatorToolsEventTracker::Instance) CreatorToolsEventTracker::Instance->TrackDeleteCharacterEvent(characterID);
}

void AvatarInterfaceManager::SaveCustomizationChanges() {
  if (interfaceState != InterfaceState::Customization || !isFeatureSetChanged) return;
  SaveToCharacterSlot();
  // Prevents storing the same edit twice: the return to the slots stores it, and the call from
  // SaveChanges on the way out then finds nothing to do.
  isFeatureSetChanged = false;
}

// The character comes into the game afresh, as it is now, at the next save of the avatar file.
void AvatarInterfaceManager::SaveToCharacterSlot() {
  AvatarFeatureSet& front = frontFeatureSet->Value;
  // `front` refers to the edited look itself and not to a copy, so the IDs are gone from that as
  // well. AvatarFeatureSet::Save writes 0 for each of them.
  front.ResetInstantiatedIDs();
  AvatarSerializationManager::GetSharedInstance().SaveAvatarData(front, true);
  if (CreatorToolsEventTracker::Instance) CreatorToolsEventTracker::Instance->TrackSaveCharacterEvent(front);
}

// Works from the inside out: the edited look goes to the avatar data, that to its file, and then,
// if asked, the scenes to theirs. A FileError in one write does not keep the next from being
// tried.
void AvatarInterfaceManager::SaveChanges(bool pauseSaving) {
  SaveCustomizationChanges();
  try {
    AvatarSerializationManager::GetSharedInstance().Save();
  } catch (const FileError& error) {
    // The character waits in memory, and the next save that finds room writes it: the child goes all the same.
    VimoSerialization::Instance()->TellOfFailedWrite(error);
  }
  if (!pauseSaving) return;
  // What the resets of the characters changed in the tables. A write that fails leaves them for the next save.
  try {
    VimoSerialization::Instance()->WriteScenesNow({PlaysetScene::CacheScene(), PlaysetScene::SidewalkScene()});
  } catch (const FileError& error) {
    VimoSerialization::Instance()->TellOfFailedWrite(error);
  }
}
