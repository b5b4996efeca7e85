#pragma once

#include <filesystem>
#include <memory>

#include "homedesigner/exterior/HomeDesignerDistrictModel.h"

namespace HomeDesigner::Exterior {

/// Keeps the home designer's district: puts buildings into slots and takes them out, saves the district file after
/// every change, and queues the places of a building taken down for a fresh start.
class HomeDesignerDistrictController {
 public:
  enum class Mode { Normal = 0, Edit = 1 };
  using ModeChangedHandler = Action<Mode>;

  /// Every district reads and writes this one file.
  static std::filesystem::path DefaultSaveFilePath();

  Event<Mode> OnModeChanged;
  Event<Ref<HomeDesignerBuilding>, int> OnBuildingAdded;
  Event<Ref<HomeDesignerBuilding>, int> OnBuildingRemoved;
  std::string DistrictID;

  /// Reads the district file.
  explicit HomeDesignerDistrictController(std::string districtID);
  ~HomeDesignerDistrictController();
  HomeDesignerDistrictController(const HomeDesignerDistrictController&) = delete;
  HomeDesignerDistrictController& operator=(const HomeDesignerDistrictController&) = delete;

  /// A new model from the file at `path`, or from what a full disk kept from it. A damaged file is set aside, and
  /// what could be read of it written in its place.
  void Load(const std::filesystem::path& path);
  void SetModel(std::unique_ptr<HomeDesignerDistrictModel> model);
  HomeDesignerDistrictModel* GetModel() const { return model.get(); }
  Mode GetMode() const { return mode; }
  void SetMode(Mode newMode);

  /// False, changing nothing, when the slot is taken. Otherwise the district returns to normal.
  bool AddBuilding(Ref<HomeDesignerBuilding> building, int slotIndex);
  /// False, changing nothing, when the slot is empty.
  bool RemoveBuilding(int slotIndex);
  Ref<HomeDesignerBuilding> GetBuilding(int slotIndex) const;
  /// A failing disk keeps the last good file, and is logged once: what the disk did not take is kept in memory,
  /// read by the next controller, and written by `WriteUnwritten`.
  void Save(const std::filesystem::path& path) const;
  /// Writes what the disk did not take before, with every save of the game. Throws `FileError`, keeping it then.
  static void WriteUnwritten();
  /// As the end of a run does.
  static void ForgetUnwritten();

 private:
  void AddListeners(HomeDesignerDistrictModel* target);
  void RemoveListeners(HomeDesignerDistrictModel* target);
  void HandleBuildingAdded(Ref<HomeDesignerBuilding> building, int slotIndex);
  void HandleBuildingRemoved(Ref<HomeDesignerBuilding> building, int slotIndex);

  std::unique_ptr<HomeDesignerDistrictModel> model;
  Mode mode = Mode::Normal;
  std::filesystem::path saveFilePath;
  // The model is the controller's own and loses these handlers before the controller goes.
  HomeDesignerDistrictModel::BuildingEventHandler addedHandler, removedHandler;
};

}  // namespace HomeDesigner::Exterior
