/*
 * Ties a district's controller to its slots and to the onboarding sign. OnCreate builds the
 * controller, which reads the district file, before handing it to the slots. Mode changes come
 * back through HandleModeChanged, which shows the sign only in normal mode and while onboarding
 * still asks for it.
 */
#include "homedesigner/exterior/HomeDesignerDistrictView.h"

#include "frame/Onboarding.h"
#include "globemap/GlobeDistrict.h"
#include "homedesigner/exterior/HomeDesignerSlot.h"

namespace HomeDesigner::Exterior {

DESCRIBE(HomeDesignerDistrictView, Behaviour, districtID, OnboardingBillboard);

void HomeDesignerDistrictView::OnCreate() {
  globeDistrict = GetComponent<GlobeDistrict>();
  controller = std::make_unique<HomeDesignerDistrictController>(districtID);
  controller->OnModeChanged.Add(this, &HomeDesignerDistrictView::HandleModeChanged);
  slots = GetComponentsInChildren<HomeDesignerSlot>();
  for (const Ref<HomeDesignerSlot>& slot : slots) slot->Init(*controller);
  ShowBillboard(Onboarding::ShouldDisplayHomeDesignerBillboard());
}

void HomeDesignerDistrictView::OnDestroyed() {
  // The slots keep plain pointers to the controller, so they let go before it is destroyed.
  for (const Ref<HomeDesignerSlot>& slot : slots) {
    if (slot) slot->Release();
  }
  controller.reset();
}

void HomeDesignerDistrictView::HandleModeChanged(Mode mode) {
  ShowBillboard(mode == Mode::Normal && Onboarding::ShouldDisplayHomeDesignerBillboard());
}

void HomeDesignerDistrictView::ShowBillboard(bool shown) {
  if (OnboardingBillboard) OnboardingBillboard->SetActive(shown);
}

}  // namespace HomeDesigner::Exterior
