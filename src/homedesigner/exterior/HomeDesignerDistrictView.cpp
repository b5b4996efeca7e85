#include "homedesigner/exterior/HomeDesignerDistrictView.h"

#include "globemap/GlobeDistrict.h"

DESCRIBE(HomeDesignerDistrictView, Behaviour, districtID);

void HomeDesignerDistrictView::OnCreate() { globeDistrict = GetComponent<GlobeDistrict>(); }

void HomeDesignerDistrictView::SetMode(Mode newMode) {
  if (mode == newMode) return;
  mode = newMode;
  OnModeChanged.Raise(mode);
}
