#pragma once

#include <string>

#include "engine/scene/BoundEvent.h"
#include "homedesigner/exterior/BuildingTemplateLibrary.h"
#include "presentation/sound/AudioParameters.h"

class HomeDesignerBuilding;

namespace HomeDesigner::Exterior {

/// The picker of buildings for an empty slot of the home designer's district. It opens over the globe map with the
/// first of its entries in focus, shows whether that building already stands in the district, and answers its
/// caller with the chosen building, or with none when it is cancelled.
class BuildingTemplateSelectionUI : public Behaviour {
 public:
  using Selection = Action<Ref<HomeDesignerBuilding>>;

  List<std::string> builtBuildings;  ///< The names of the buildings that stand in the district now.
  Ref<Node> BuildButton, AlreadyBuiltIcon;
  BoundEvent onOpen, onClose;
  AudioParameters cancelAudio;

  /// The picker of the loaded globe map, if any.
  static Ref<BuildingTemplateSelectionUI> Instance() { return instance; }

  /// Once, as the map's HUD starts, with the entries to choose from.
  void Init(List<BuildingTemplateLibrary::Entry> entries);
  void Open(Selection callback);
  void Close();
  /// Answers the running selection with none.
  void Cancel();
  bool IsOpen() const { return static_cast<bool>(onSelectedBuilding); }
  const BuildingTemplateLibrary::Entry* FocusedEntry() const;

  static void RegisterBuildingBuilt(const std::string& buildingName);
  static void RegisterBuildingDestroyed(const std::string& buildingName);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void SetTargetButtonFor(const BuildingTemplateLibrary::Entry* entry);

  static inline Ref<BuildingTemplateSelectionUI> instance;
  List<BuildingTemplateLibrary::Entry> items;
  int focusedIndex = 0;
  Selection onSelectedBuilding;
};

}  // namespace HomeDesigner::Exterior
