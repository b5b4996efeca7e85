#pragma once

#include <memory>

#include "homedesigner/exterior/HomeDesignerDistrictController.h"

class GlobeDistrict;

namespace HomeDesigner::Exterior {

class HomeDesignerSlot;

/// The home designer's side of a district that can be built on: it owns the district's controller, hands it to the
/// slots, switches the district between being looked at and being edited, and shows the sign that invites the child
/// to build until a first house stands.
class HomeDesignerDistrictView : public Behaviour {
 public:
  using Mode = HomeDesignerDistrictController::Mode;

  Ref<GlobeDistrict> globeDistrict;
  std::string districtID;
  Ref<Node> OnboardingBillboard;

  void SetEditoMode() { controller->SetMode(Mode::Edit); }
  void SetNormalMode() { controller->SetMode(Mode::Normal); }
  void ToggleEditMode() { controller->SetMode(controller->GetMode() == Mode::Edit ? Mode::Normal : Mode::Edit); }
  Mode GetMode() const { return controller->GetMode(); }
  HomeDesignerDistrictController& GetHomeDesignerDistrictController() const { return *controller; }
  const List<Ref<HomeDesignerSlot>>& GetHomeDesignerSlots() const { return slots; }

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void HandleModeChanged(Mode mode);
  void ShowBillboard(bool shown);

  std::unique_ptr<HomeDesignerDistrictController> controller;
  List<Ref<HomeDesignerSlot>> slots;
};

}  // namespace HomeDesigner::Exterior
