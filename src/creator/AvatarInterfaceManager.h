#pragma once

#include "creator/AvatarFeatureSet.h"
#include "creator/AvatarItem.h"
#include "creator/CharacterCreatorLoadArgs.h"
#include "frame/SceneObjectPool.h"
#include "kit/view/KeloButton.h"

class AvatarCategoryListController;
class AvatarFeatureCategory;
class AvatarInterfaceBackground;
class AvatarMannequin;
class AvatarPaletteController;
class AvatarRandomization;
class AvatarSlotsController;
class AvatarSlotsView;
class AvatarVavavevField;
class ComponentContainer;
class DepthSort;
struct AvatarMenuGroup;
namespace engine {
class Camera;
class ParticleSystem;
class SoundClip;
}  // namespace engine

class IAvatarFeatureCategoryListener {
 public:
  virtual ~IAvatarFeatureCategoryListener() = default;
  virtual void OnFeatureCategorySelected(Ref<AvatarFeatureCategory> category, bool colorPicker) = 0;
};

class IAvatarMannequinListener {
 public:
  virtual ~IAvatarMannequinListener() = default;
  virtual void OnMannequinChanged(AvatarFeatureSet featureSet) = 0;
};

/// The character creator scene's manager: it holds the character being made in two age variants, shows it on the
/// mannequin, tells the menus of every change, keeps it in its slot, and leaves for where the child came from.
class AvatarInterfaceManager : public Behaviour, public IKeloButtonListener {
 public:
  enum class InterfaceState { Slots, Customization };

  /// The variant of one age group, shared by reference.
  struct ReferencedFeatureSet {
    AvatarFeatureSet Value;
  };

  static constexpr int MANNEQUIN_COPY_CAMERA_LAYER = 19;
  static constexpr int kCopyResolution = 256;  ///< Pixels, each way, of the picture that a drag shows.
  static constexpr int kMannequinPoolSize = 30;
  static constexpr float kMannequinScale = 1.54f;
  static constexpr float kSceneSettleTimeout = 3;  ///< Seconds.

  static inline Ref<AvatarInterfaceManager> Instance;
  /// False when the creator starts, true once any change reached the mannequin.
  static inline bool HasMadeChangesToCharacters = false;

  Ref<AvatarMannequin> MannequinTemplate;
  Ref<Camera> MannequinPreviewCopyCamera;
  Ref<KeloView> RootView, MannequinAnchor;
  Ref<ParticleSystem> MannequinSmokeEffect;
  Ref<AvatarInterfaceBackground> BackgroundView;
  Ref<AvatarPaletteController> PaletteController;
  Ref<AvatarCategoryListController> CategoryListController;
  Ref<AvatarSlotsView> SlotsView;
  Ref<AvatarVavavevField> VavavevBackground;
  Ref<KeloButton> BackButton;

  int DefaultBabyHeadID = 0, DefaultBabyEarsID = 0, DefaultBabyTorsoID = 0, DefaultBabyLegID = 0, DefaultBabyArmID = 0,
      DefaultBabyEyebrowsID = 0, DefaultBabyEyesID = 0, DefaultBabyMouthID = 0, DefaultBabyNoseID = 0,
      DefaultBabyHairID = 0, DefaultBabyClothingID = 0;
  int DefaultHeadID = 0, DefaultEarsID = 0, DefaultTorsoID = 0, DefaultLegID = 0, DefaultArmID = 0,
      DefaultEyebrowsID = 0, DefaultEyesID = 0, DefaultMouthID = 0, DefaultNoseID = 0, DefaultHairID = 0,
      DefaultClothingID = 0, DefaultWrinklesID = 0;
  /// A kid's body is drawn smaller than a grown-up's: these fit it, where they are set.
  int DefaultKidTorsoID = 0, DefaultKidLegID = 0, DefaultKidArmID = 0;

  SceneObjectPool<AvatarMannequin> MannequinPool;
  Rect InterfaceRect, ScreenVudizRect;  ///< The safe area and the whole screen, in the world.

  /// Shows a set on the mannequin: only its non-zero ids (-1 for none), its age and its colours change it.
  void ApplyFeatureSet(AvatarFeatureSet featureSet);
  void SelectColor(Ref<AvatarColorSwatch> swatch, float lerpAmount);
  /// Both age variants become new.
  void ApplyRandomizedFeatureSet(AvatarFeatureSet featureSet);
  /// The baby variant for `Baby`, the one shown for `None`, and the other for the rest.
  AvatarFeatureSet GetFeatureSet(AgeSetting age) const;
  int GetSelectedFeatureID(CharacterFeatureCategoryEnum category) const;
  void AddDefaultFeatures(AvatarFeatureSet& featureSet) const;
  /// The arm, leg and body that a body of the age wears until the child chooses others.
  int DefaultArmIDFor(AgeSetting age) const;
  int DefaultLegIDFor(AgeSetting age) const;
  int DefaultTorsoIDFor(AgeSetting age) const;
  /// Moved to a body of another age, a look keeps the limbs that the child chose and that fit the new body, and takes
  /// the new age's defaults for the others and for the body.
  void ChangeDefaultLimbs(CharacterFeatureSet& features, AgeSetting to) const;

  void TransitionToCategory(Ref<AvatarFeatureCategory> nextCategory, const AvatarMenuGroup& menuGroup,
                            bool goToColorPicker, bool silent);
  void TransitionToInterfaceState(InterfaceState state, const IDcomponent& characterID);
  void DeleteAvatar(const IDcomponent& characterID);
  void AddFeatureCategoryListener(Ref<IAvatarFeatureCategoryListener> listener) { categoryListeners.Add(listener); }
  void AddMannequinListener(Ref<IAvatarMannequinListener> listener) { mannequinListeners.Add(listener); }
  /// Keeps the character being made, then writes the avatar file; when the app goes to the background, the
  /// sidewalk's and the cache's tables too.
  void SaveChanges(bool pauseSaving);

  Ref<AvatarFeatureCategory> GetCurrentCategory() const { return currentCategory; }
  bool IsCurrentlyInColorPicker() const { return isCurrentlyInColorPicker; }
  InterfaceState GetInterfaceState() const { return interfaceState; }
  bool IsTransitioning() const { return isTransitioning; }
  void SetIsTransitioning(bool value);
  Ref<AvatarMannequin> GetMannequin() const { return mannequin; }
  AvatarItemCache& GetAvatarItemCache() { return avatarItemCache; }
  AvatarRandomization& GetRandomizer() { return *Randomizer; }
  AvatarSlotsController& GetSlotsController();
  const Shared<CharacterCreatorLoadArgs>& GetLoadArgs() const { return loadArgs; }

  void ButtonTapped(Ref<KeloButton> button) override;
  /// Lays out again the depths inside the sorter that holds the view, once the view shows something new.
  static void RecalculateDepthThickness(Ref<Node> view);

  AvatarInterfaceManager();
  ~AvatarInterfaceManager() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;
  void OnEditorValidate() override { FindDepthContainers(); }

 private:
  /// The containers whose sorters lay out the root view and the floor behind it.
  void FindDepthContainers();
  /// Lays out the root view's depths again, once its contents changed.
  void RefreshRootThickness();
  /// The safe area and the whole screen, in the world, once there is a camera.
  void MeasureScreen();
  void OnLoadingCompleted(Shared<LoadingManager::LoadArgs> args);
  void AddDragDropTargetsToMannequin();
  void LoadCharacterForEditing(const IDcomponent& characterID);
  void TransitionToCustomizationScreen(const IDcomponent& characterID);
  void TransitionToCharacterSlots(const IDcomponent& characterID);
  void SaveCustomizationChanges();
  void SaveToCharacterSlot();
  void ShowOnMannequin();
  Routine ExitCharacterCreator();
  void PlayClip(Ref<SoundClip> clip) const;

  Ref<ComponentContainer> rootViewCC, backgroundCC;
  Ref<AvatarMannequin> mannequin;
  Ref<DepthSort> mannequinDepthSort;
  List<Ref<IAvatarFeatureCategoryListener>> categoryListeners;
  List<Ref<IAvatarMannequinListener>> mannequinListeners;
  std::unique_ptr<AvatarSlotsController> slotsController;
  Ref<AvatarFeatureCategory> currentCategory;
  bool isCurrentlyInColorPicker = false;
  bool isFeatureSetChanged = false;
  bool isTransitioning = false;
  InterfaceState interfaceState = InterfaceState::Slots;
  bool shouldRefreshRootThickness = false;
  Shared<ReferencedFeatureSet> babyFeatureSet, adultFeatureSet, frontFeatureSet, backFeatureSet;
  std::optional<AvatarFeatureSet> originalFeatureSet;
  Ref<AvatarFeatureCategory> firstCategory;
  const AvatarMenuGroup* firstCategoryGroup = nullptr;
  std::unique_ptr<AvatarRandomization> Randomizer;
  AvatarItemCache avatarItemCache;
  Vec2 mannequinCustomizationPosition;
  bool checkIfSlotsViewShouldBeSkipped = true;
  Shared<CharacterCreatorLoadArgs> loadArgs;
};
