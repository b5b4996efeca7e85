/*
 * Declares the testers' panel: its widget references, the state that its commands share, and the
 * commands themselves. OnCreate builds pages through the Make methods, whose buttons call the
 * public commands. Between calls the panel keeps its place in members such as the locale index and
 * the id of the selected save. Onboarding, the A/B version and the server address live in other
 * classes, which the commands read and set.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "characters/HairManager.h"
#include "engine/Engine.h"
#include "food/CombinationTable.h"

namespace engine {
// Declared by name only, since the Ref members and the signatures need no more. A source file that
// reaches into a widget includes its header.
class UiButton;
class UiDropdown;
class UiImage;
class UiInputField;
class UiRect;
class UiScrollbar;
class UiText;
}  // namespace engine

class Character;
class Item;
class QAButton;
class QACounter;
class QAInputField;
class QAText;
class QAToolSaveStateListItem;

/// The testers' panel: it builds the widgets of its pages when it is made, and answers the commands of its controls.
/// Its commands report only to the log.
class QAHelper : public Behaviour {
 public:
  // DESCRIBE_ENUM in QAHelper.cpp repeats these names in this order, so a kind added or moved here
  // has to change there as well. None is 0 and is the filter that the panel starts with.
  enum class ItemType {
    None,
    Cookable,
    Hats,
    Edible,
    Clothing,
    Pet,
    Tappable,
    Colourable,
    Liquidable,
    Wrappable,
    Mask,
    HeavySound,
    LightSound,
    SoftSound,
    NoSound,
    WetSound,
    Saddle,
    GlassLikeSound
  };

  // Shown at the top of the first page as "Save Version: 39".
  static constexpr int kSaveVersion = 39;
  // OnCreate sets it to the newest panel, and OnDestroyed empties it only if it still names the
  // one that goes. It is empty before the first panel is made, so test it before use.
  static inline Ref<QAHelper> Instance;

  // The panel's colours: texts are white unless told otherwise, and buttons take the plain colour.
  Color Green, Cyan, Red, Grey, Plain, White{1, 1, 1};

  // Widget templates and the scroll views that they fill.
  Ref<QAText> QATextTemplate;
  Ref<QAButton> QAButtonTemplate;
  Ref<QACounter> QACounterTemplate;
  Ref<engine::UiDropdown> QADropdownTemplate;
  Ref<QAInputField> QAInputFieldTemplate;
  // Parent of the first page's widgets. When it is empty BuildFirstPage makes nothing, and so
  // localeDropdown_ is not set either.
  Ref<Node> ToolsScrollViewContentTransform;
  Ref<Node> SaveListScrollViewTransform;
  Ref<Node> InGameDebugScrollViewTransform;
  Ref<Node> ObjectDebugWindow;
  Ref<engine::UiText> ObjectDebugText;

  // Save transfer.
  std::string VIMO_SAVE_SERVER_ADDRESS;
  std::string LocalAddressURL;
  std::string VimoAddressURL;
  Ref<QAInputField> SaveTitleInputField;
  Ref<Node> SaveListViewTransform;
  Ref<QAToolSaveStateListItem> SaveStateListItemTemplate;
  bool isLoadingSaves = false;
  // Empty means that no save is selected, and the load button then ignores clicks.
  std::string CurrentSelectedSaveStateId;
  Ref<Node> SaveStateInfoPanel;
  Ref<engine::UiText> SaveStateInfoPanel_Title, SaveStateInfoPanel_Timestamp, SaveStateInfoPanel_AppTitle,
      SaveStateInfoPanel_AppsInSync, SaveStateInfoPanel_Status;
  Ref<engine::UiButton> SaveStateInfoPanel_LoadButton;
  // The load button's tint as OnCreate found it. Without a button or a tinted graphic it keeps the
  // default colour.
  Color CompatibleLoadButtonColor;

  // Spawning and dressing.
  std::optional<List<Ref<Item>>> itemList;
  // An empty optional differs from a list that holds no characters, so "not filled yet" and
  // "filled with none" can be told apart.
  std::optional<List<Ref<Character>>> characterList;
  List<std::string> itemGUIDs;  ///< Beside `itemList`.
  List<CombineMap> combinationList;
  ItemType currentItemType = ItemType::None;
  int filterSize = 0;
  int currentItem = 0, currentCharacter = 0, currentCombination = 0;
  Ref<Node> LeftPosition, RightPosition, BottomPosition, TopPosition;
  float DistanceBetweenCharacters = 2.5f;
  bool OnGoingAutoCustomization = false;
  HairManager::Style currentHairstyle = HairManager::Style::Short;
  int currentShort = 0, currentLong = 0, currentCrazy = 0;
  Ref<Item> hat, mask;
  float maxWidth = 0;
  Ref<Item> lastLegitimateItem;
  Vec3 lastPos;
  Ref<Item> currentStackingItem, nextStackingItem;
  Ref<Node> comboItem1, comboItem2, comboItem4, combinationTarget;
  Ref<Node> PluxPuzzleItemsLoaderTemplate;
  Ref<engine::UiText> CurrentItemText;  ///< Names the catalogue's current item and the filter.

  // Configuration.
  int currentLocaleIndex = 0;
  Ref<engine::UiText> RotateLocaleButtonText;
  // Its options must stand in the order of Environments(): staging, production, dev, dev growth.
  // The index alone picks the address.
  Ref<engine::UiDropdown> keloServerModeDropdown;
  Ref<Node> VimoServerAccountInfoPanel;
  Ref<engine::UiText> VimoServerAccountText;

  // Scene actions.
  Ref<engine::UiScrollbar> TimeScroll;
  float TimeScale = 1;
  Ref<engine::UiScrollbar> ScaleScroll;
  float scaleModifier = 0;
  float originalScale = 1;
  Vec3 targetScale{1};
  Ref<engine::UiInputField> FarFieldInputField;

  // Widget builders.
  Ref<QAText> MakeText(const std::string& text, Ref<Node> parent, std::optional<Color> color = {});
  // An empty action makes a button without a handler, and no colour means the Plain background.
  // The result is empty when the template is.
  Ref<QAButton> MakeButton(const std::string& label, std::function<void()> action, Ref<Node> parent,
                           std::optional<Color> color = {});
  // For whole steps. It wraps `step` and leaves the building to the float version.
  Ref<QACounter> MakeCounter(std::function<void(int)> step, std::function<std::string()> label, int stepSize,
                             Ref<Node> parent);
  // `step` gets stepSize or its negative and must apply it itself. `label` is asked for the text
  // right after, so it must read the live value and not a captured copy.
  Ref<QACounter> MakeCounter(std::function<void(float)> step, std::function<std::string()> label, float stepSize,
                             Ref<Node> parent);
  void ToggleObjectDebugWindow();

  // Save transfer.
  void SaveToServer();
  void LoadListOfSavesFromServer();
  void LoadSaveId(const std::string& id);
  void RemoveFromServer();
  static void ResetAllSaveFiles();
  void CreateButtons(const Data& list);
  void ViewSaveStateItemInPanel(Ref<QAToolSaveStateListItem> row);
  void HideSaveStateInfoPanel();
  static std::string BuildVersion();
  static void CreateDirectoryIfMissing(const std::filesystem::path& file);
  void SwitchSaveServerAddress();
  /// The files of an answer to a request for one save, by name, decoded. Throws `FormatError` for an answer that is
  /// no JSON object or holds a file that is no base64.
  static List<std::pair<std::string, std::string>> SaveFilesOf(const std::string& answer);

  // Spawning and dressing.
  const List<Ref<Item>>& GetAllItems();
  const List<Ref<Character>>& GetAllCharacters();
  static List<Ref<Character>> GetAllCharactersInScene(bool includeSidewalk);
  static List<Ref<Item>> GetAllItemsInScene(bool draggableOnly);
  static bool IsItemOfType(const Item& item, ItemType filter);
  void ToggleFilter();
  void GoToNextItem();
  void GoToPreviousItem();
  void ShowNextItem();
  void ShowPreviousItem();
  void ShowNextCharacter();
  /// Names the catalogue's current item and the filter.
  void ShowCurrentItem();
  static Vec3 GetSpawnPosition();
  static Vec3 GetCameraCenterPosition();
  Vec3 GetRandomPositionOnScreen() const;
  void SpawnCharacter();
  void SpawnCharacterInRow();
  void SpawnObject();
  void SpawnObjectsInRow(int amount);
  void SpawnNextObjectsInRow(int amount);
  void FillSceneWithRandomItems();
  void StopFillSceneWithRandomItem();
  void StackObjects(int pairs);
  void SpawnCombinable();
  void LoadPluxPuzzleItems();
  void PutHatOnCharacter(Ref<Item> hatTemplate, Ref<Character> character);
  void PutMaskOnCharacter(Ref<Item> maskTemplate, Ref<Character> character);
  static void PutClothingOnCharacter(Ref<Item> clothingTemplate, Ref<Character> character);
  void PutHatOnCharacters();
  void PutMasksOnCharacters();
  void PutClothesOnCharacters();
  void ChangeHairOnAllCharacters();
  static void ChangeRandomHairStyle(Ref<Character> character);
  void ChangeRandomHaircolour(Ref<Character> character);
  /// Empty when the catalogue holds no item of the filter.
  Ref<Item> GetRandomItem(ItemType filter);
  void RandomiseCharactersOnScene();
  void RandomiseCharactersOnSceneExceptMask();
  void RepeatRandomCharacterCustomization();
  void PutAllItemsOnOneCharacter();
  static void DestroyAllChildrenIn(Ref<Node> parent);

  // Configuration.
  void ToggleOnboarding();
  void OnLocaleChosen();
  // Wraps round at both ends of the 26 versions, so a step on from Z gives A.
  void StepABVersion(int step);
  // Moves only the index and the button's text; the override set by OnLocaleChosen stays as it
  // was.
  void RotateLocale();
  // Throws std::out_of_range when currentLocaleIndex is outside 0 to 20.
  const std::string& Locale() const;
  void SetRotateLocaleButtonLocale();
  void InitializeKeloServerMode();
  void OnKeloServerModeChange();
  void ShowVimoServerAccountInfoPanel();
  void HideVimoServerAccountInfoPanel();

  // Scene actions.
  void TriggerTappables();
  void ChangeTime();
  void SetScale();
  void ScaleAllCharacters();
  void ScaleAllItems();
  void GatherAllCharactersInSceneToPosition();
  void GatherAllItemInSceneToPosition();
  void UpdateFarPlane();
  void ResetScene();
  void DebugGoToScene(const std::string& title);
  void UpdateMap();
  void SimulateLowMemoryWarning();

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void BuildFirstPage();
  void BuildSavePage();
  void BuildInGamePage();
  Ref<engine::UiDropdown> MakeLocaleDropdown(Ref<Node> parent);
  Ref<QAButton> MakeOnboardingButton(Ref<Node> parent);
  Ref<QAButton> MakeFixedButton(const std::string& label, std::function<void()> action, Ref<Node> parent,
                                std::optional<Color> color);

  Routine UploadSaves();
  Routine LoadList();
  // Takes the id by value, so the routine has its own copy. A reference to
  // CurrentSelectedSaveStateId would change under it when another save is selected.
  Routine DownloadSave(std::string id);
  Routine RemoveSave(std::string id);

  Ref<Item> SpawnItem(int index, Vec3 position);
  /// A copy of the item, put on the spot in place of what it held.
  Ref<Item> WearOnSpot(Ref<Item> original, Ref<Node> spot);
  void SpawnRandomItem();
  Ref<Item> NextStackableItem();
  void StepToNextOfFilter(ItemType filter);
  // `put` has the shape of PutHatOnCharacter, PutMaskOnCharacter and PutClothingOnCharacter. The
  // first two need a lambda that holds the panel; the last is static and can be passed as it is.
  void PutOnEveryone(ItemType filter, const std::function<void(Ref<Item>, Ref<Character>)>& put);
  // `then` is empty by default, and calling an empty std::function throws, so it has to be tested
  // first.
  static Routine AttachAfterFrame(Ref<Item> item, std::function<void(Ref<Item>)> then = {});
  static Routine CombineAfterFrame(Ref<Node> target);

  // The copy made by MakeLocaleDropdown, not the template. OnLocaleChosen reads the choice from it
  // and does nothing while it is empty.
  Ref<engine::UiDropdown> localeDropdown_;
  Routine fillRoutine_;
  Routine customizationRoutine_;
  std::string shownItemName_;
};
