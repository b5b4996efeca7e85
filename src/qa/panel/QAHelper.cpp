/*
 * Sets the panel up and builds pages out of widgets copied from templates. OnCreate takes the
 * shared Instance, keeps the whole tree across scene changes, fills the pages and then settles the
 * server mode. MakeText, MakeButton and the two MakeCounter overloads each copy a template under
 * the given parent, and the buttons and counters get handlers that lead back to this object's
 * commands. A missing template yields an empty reference rather than an error, so a panel wired
 * only in part still comes up.
 */
#include "qa/panel/QAHelper.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollbar.h"
#include "engine/ui/UiText.h"
#include "online/config/ABTesting.h"
#include "qa/diagnostics/LogTrail.h"
#include "qa/panel/QAButton.h"
#include "qa/panel/QACounter.h"
#include "qa/panel/QAInputField.h"
#include "qa/panel/QAText.h"
#include "qa/panel/QAToolSaveStateListItem.h"

// Repeats the enum's names in the order of their declaration; a new kind belongs in both lists.
DESCRIBE_ENUM(QAHelper::ItemType, None, Cookable, Hats, Edible, Clothing, Pet, Tappable, Colourable, Liquidable,
              Wrappable, Mask, HeavySound, LightSound, SoftSound, NoSound, WetSound, Saddle, GlassLikeSound);
DESCRIBE(QAHelper, Behaviour, Green, Cyan, Red, Grey, Plain, QATextTemplate, QAButtonTemplate, QACounterTemplate,
         QADropdownTemplate, QAInputFieldTemplate, ToolsScrollViewContentTransform, SaveListScrollViewTransform,
         InGameDebugScrollViewTransform, ObjectDebugWindow, ObjectDebugText, SaveListViewTransform,
         SaveStateListItemTemplate, SaveStateInfoPanel, SaveStateInfoPanel_Title, SaveStateInfoPanel_Timestamp,
         SaveStateInfoPanel_AppTitle, SaveStateInfoPanel_AppsInSync, SaveStateInfoPanel_Status,
         SaveStateInfoPanel_LoadButton, LeftPosition, RightPosition, BottomPosition, TopPosition,
         DistanceBetweenCharacters, PluxPuzzleItemsLoaderTemplate, CurrentItemText, RotateLocaleButtonText,
         keloServerModeDropdown, VimoServerAccountInfoPanel, VimoServerAccountText, TimeScroll, ScaleScroll,
         FarFieldInputField, TimeScale);
DESCRIBE_METHODS(QAHelper, ToggleObjectDebugWindow, SaveToServer, LoadListOfSavesFromServer, RemoveFromServer,
                 HideSaveStateInfoPanel, ToggleFilter, GoToNextItem, GoToPreviousItem, ShowNextItem, ShowPreviousItem,
                 ShowNextCharacter, SpawnCharacter, SpawnCharacterInRow, SpawnObject, SpawnObjectsInRow,
                 SpawnNextObjectsInRow, FillSceneWithRandomItems, StopFillSceneWithRandomItem, StackObjects,
                 SpawnCombinable, LoadPluxPuzzleItems, PutHatOnCharacters, PutMasksOnCharacters, PutClothesOnCharacters,
                 ChangeHairOnAllCharacters, RandomiseCharactersOnScene, RandomiseCharactersOnSceneExceptMask,
                 RepeatRandomCharacterCustomization, PutAllItemsOnOneCharacter, RotateLocale, OnKeloServerModeChange,
                 ShowVimoServerAccountInfoPanel, HideVimoServerAccountInfoPanel, TriggerTappables, ChangeTime,
                 ScaleAllCharacters, ScaleAllItems, GatherAllCharactersInSceneToPosition,
                 GatherAllItemInSceneToPosition, UpdateFarPlane, ResetScene, DebugGoToScene, UpdateMap,
                 SimulateLowMemoryWarning);

namespace {

// Copies the widget's node, not just the component, and switches the copy on whether or not the
// template is active. The result is the component of the copy, so changes to it leave the template
// alone.
template <class T>
Ref<T> Copy(Ref<T> widget, Ref<Node> parent) {
  const Ref<Node> copy = Instantiate(widget->node(), parent);
  copy->SetActive(true);
  return copy->template GetComponent<T>();
}

void RefreshCanvases() {
  for (const Ref<Canvas> canvas : Canvas::All()) canvas->LayOut();
}

}  // namespace

void QAHelper::OnCreate() {
  Instance = Ref<QAHelper>(this);
  node()->Root()->KeepAcrossScenes();
  currentHairstyle = HairManager::Style::Short;
  combinationList = CombinationTable::AllCombinations;
  // Taken at creation, so it holds the colour that the button came with.
  if (SaveStateInfoPanel_LoadButton && SaveStateInfoPanel_LoadButton->TintedGraphic) {
    CompatibleLoadButtonColor = SaveStateInfoPanel_LoadButton->TintedGraphic->color;
  }
  if (SaveStateInfoPanel_LoadButton) {
    SaveStateInfoPanel_LoadButton->OnClick.Add([this] {
      // The id is read at the click, not now, so one handler serves whichever save is selected.
      // With none selected the click does nothing.
      if (!CurrentSelectedSaveStateId.empty()) LoadSaveId(CurrentSelectedSaveStateId);
    });
  }
  BuildFirstPage();
  BuildSavePage();
  BuildInGamePage();
  // Does more than read the mode: it ends by setting the server address from the dropdown.
  InitializeKeloServerMode();
}

void QAHelper::OnDestroyed() {
  // If another panel has taken Instance since, the end of this one must leave that reference
  // alone.
  if (Instance.Get() == this) Instance = {};
}

void QAHelper::BuildFirstPage() {
  const Ref<Node> page = ToolsScrollViewContentTransform;
  if (!page) return;
  MakeText(fmt::format("Save Version: {}", kSaveVersion), page, Green);
  MakeText("Onboarding", page);
  MakeOnboardingButton(page);
  MakeText("Locale", page);
  MakeLocaleDropdown(page);
  MakeButton("Object Debug", [this] { ToggleObjectDebugWindow(); }, page, Green);
  MakeText("A-B-(Z)-testing", page);
  // The int 1 picks the int overload: the step lambda converts to both std::function types, so
  // that argument alone decides. The label reads the active version each time, and version 2 shows
  // as "Version: C".
  MakeCounter(
      [this](int step) { StepABVersion(step); },
      [] { return fmt::format("Version: {}", static_cast<char>('A' + static_cast<int>(ABTesting::ActiveVersion()))); },
      1, page);
}

void QAHelper::BuildInGamePage() {
  const Ref<Node> page = InGameDebugScrollViewTransform;
  if (!page) return;
  MakeText("In Game Debug", page);
  // The first and the eighth do nothing here: a desktop has no pause to fake, and clothes are only ever swapped.
  MakeButton("Fake Pause and Quit", {}, page, White);
  MakeButton("Put all items into hand", [this] { PutAllItemsOnOneCharacter(); }, page, White);
  MakeButton("Trigger LowMemory Warning", [this] { SimulateLowMemoryWarning(); }, page, White);
  MakeButton("Change Hair on everyone", [this] { ChangeHairOnAllCharacters(); }, page, White);
  MakeButton("Change Clothes on everyone", [this] { PutClothesOnCharacters(); }, page, White);
  MakeButton("Change Hats on everyone", [this] { PutHatOnCharacters(); }, page, White);
  MakeButton("Change Maks on everyone", [this] { PutMasksOnCharacters(); }, page, White);
  MakeButton("Delete clothings on everyone", {}, page, White);
  MakeButton("Fill scene with random items", [this] { FillSceneWithRandomItems(); }, page, Red);
  MakeButton("Spawn Plux puzzle items", [this] { LoadPluxPuzzleItems(); }, page, White);
  MakeButton("Stop scene being filled", [this] { StopFillSceneWithRandomItem(); }, page, Red);
}

Ref<QAText> QAHelper::MakeText(const std::string& text, Ref<Node> parent, std::optional<Color> color) {
  if (!QATextTemplate) return {};
  const Ref<QAText> widget = Copy(QATextTemplate, parent);
  widget->node()->Name = text;
  if (widget->Text) {
    widget->Text->Text = text;
    widget->Text->color = color.value_or(White);
  }
  return widget;
}

Ref<QAButton> QAHelper::MakeButton(const std::string& label, std::function<void()> action, Ref<Node> parent,
                                   std::optional<Color> color) {
  if (!QAButtonTemplate) return {};
  const Ref<QAButton> widget = Copy(QAButtonTemplate, parent);
  widget->node()->Name = label;
  if (widget->Text) widget->Text->Text = label;
  if (widget->Background) widget->Background->color = color.value_or(Plain);
  // Dark text stays legible on the light buttons.
  if (widget->Text && widget->Background) {
    const Color shown = widget->Background->color;
    // Weighted brightness, in which green counts most. White gives 0.3 + 0.59 + 0.11 = 1 and takes
    // the Plain text colour, while pure green gives 0.59, below the limit, and takes white.
    const bool light = shown.r * 0.3f + shown.g * 0.59f + shown.b * 0.11f > 0.75f;
    widget->Text->color = light ? Plain : White;
  }
  // An empty std::function throws when called, so a button made with {} gets no handler at all.
  if (widget->Button && action) widget->Button->OnClick.Add(std::move(action));
  return widget;
}

Ref<QACounter> QAHelper::MakeCounter(std::function<void(int)> step, std::function<std::string()> label, int stepSize,
                                     Ref<Node> parent) {
  // The cast to float picks the other overload; with an int this call would come back to itself
  // without end. Steps pass through float and are cut back to int, which is exact for small whole
  // steps such as 1 and -1.
  return MakeCounter([step = std::move(step)](float by) { step(static_cast<int>(by)); }, std::move(label),
                     static_cast<float>(stepSize), parent);
}

Ref<QACounter> QAHelper::MakeCounter(std::function<void(float)> step, std::function<std::string()> label,
                                     float stepSize, Ref<Node> parent) {
  if (!QACounterTemplate) return {};
  const Ref<QACounter> widget = Copy(QACounterTemplate, parent);
  // Holds copies, since the clicks come after this method has returned. The step runs before the
  // label is asked for, so the text shows the new value, and the canvases are laid out last, once
  // that text is in place.
  const auto stepBy = [widget, step, label](float by) {
    step(by);
    if (widget && widget->Text) widget->Text->Text = label();
    RefreshCanvases();
  };
  if (widget->UpButton) widget->UpButton->OnClick.Add([stepBy, stepSize] { stepBy(stepSize); });
  if (widget->DownButton) widget->DownButton->OnClick.Add([stepBy, stepSize] { stepBy(-stepSize); });
  // Shows the present value at once, without a step.
  if (widget->Text) widget->Text->Text = label();
  widget->node()->Name = "Counter";
  return widget;
}

void QAHelper::ToggleObjectDebugWindow() {
  if (!ObjectDebugWindow) return;
  ObjectDebugWindow->SetActive(!ObjectDebugWindow->IsActiveSelf());
  // The flag is asked again after the switch, so the text is made only when the window has just
  // opened, and it is not renewed while the window stays open.
  if (ObjectDebugText && ObjectDebugWindow->IsActiveSelf()) ObjectDebugText->Text = LogTrail::GenerateMessage();
}
