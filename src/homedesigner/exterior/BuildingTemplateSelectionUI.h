#pragma once

#include <string>

#include "engine/scene/BoundEvent.h"
#include "homedesigner/exterior/BuildingTemplateLibrary.h"
#include "homedesigner/exterior/EndlessScrollerSelectionUI.h"
#include "presentation/sound/AudioParameters.h"

namespace engine {
class AnimationStateMachine;
}
class HomeDesignerBuilding;

namespace HomeDesigner::Exterior {

/// The carousel of houses for an empty slot of the home designer's district. It opens over the globe map, shows
/// whether the house in the middle already stands in the district, builds it at a tap, and answers its caller with
/// the chosen house, or with none when a tap beside the carousel cancels it.
class BuildingTemplateSelectionUI : public EndlessScrollerSelectionUI {
 public:
  using Selection = Action<Ref<HomeDesignerBuilding>>;

  List<std::string> builtBuildings;  ///< The names of the houses that stand in the district now.
  Ref<Node> BuildButton, AlreadyBuiltIcon;
  Ref<AnimationStateMachine> BuildButtonScaler, AlreadyBuiltIconScaler;  ///< With "shown" and "bounce".
  BoundEvent onOpen, onClose;
  AudioParameters scrollAudio, confirmAudio, errorAudio, cancelAudio;

  /// The picker of the loaded globe map, if any.
  static Ref<BuildingTemplateSelectionUI> Instance() { return instance; }

  /// Once, as the map's HUD starts, with the entries to choose from.
  void Init(List<BuildingTemplateLibrary::Entry> entries);
  void Open(Selection callback);
  void Close();
  /// Answers the running selection with none.
  void Cancel();
  void SelectFocused();
  bool IsOpen() const { return static_cast<bool>(onSelectedBuilding); }
  const BuildingTemplateLibrary::Entry* GetFocusedItem() const;

  static void RegisterBuildingBuilt(const std::string& buildingName);
  static void RegisterBuildingDestroyed(const std::string& buildingName);

  void ClickedScrollerArea() override;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
  void StateUpdate() override;
  void OnFocusChanged() override;
  void FillScrollableWithItem(Ref<Node> cell, int itemIndex) override;
  void ClickedFocusedItem() override;

 private:
  void SetTargetButtonFor(const BuildingTemplateLibrary::Entry* entry);
  bool IsBuilt(const BuildingTemplateLibrary::Entry* entry) const;
  void PlayAudio(const AudioParameters& audio);

  static inline Ref<BuildingTemplateSelectionUI> instance;
  List<BuildingTemplateLibrary::Entry> items;
  Selection onSelectedBuilding;
};

}  // namespace HomeDesigner::Exterior
