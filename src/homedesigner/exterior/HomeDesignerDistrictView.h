#pragma once

#include "engine/Engine.h"

class GlobeDistrict;

/// The home designer's side of a district that can be built on: it switches the district between being looked at
/// and being edited.
class HomeDesignerDistrictView : public Behaviour {
 public:
  enum class Mode { Normal = 0, Edit = 1 };

  Ref<GlobeDistrict> globeDistrict;
  std::string districtID;
  Event<Mode> OnModeChanged;

  void SetEditoMode() { SetMode(Mode::Edit); }
  void SetNormalMode() { SetMode(Mode::Normal); }
  void ToggleEditMode() { SetMode(mode == Mode::Edit ? Mode::Normal : Mode::Edit); }
  Mode GetMode() const { return mode; }

 protected:
  void OnCreate() override;

 private:
  void SetMode(Mode newMode);

  Mode mode = Mode::Normal;
};
