#include "homedesigner/exterior/HomeDesignerDistrictModel.h"

#include "frame/DataAssetHub.h"
#include "frame/DataAssetUtils.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"

namespace HomeDesigner::Exterior {

constexpr const char* kBuildingHubPath = "Data/Vudiz/HomeDesignerBuildingHub";

void HomeDesignerDistrictModel::InitializeBuildingLookup() {
  if (buildingLookup_) {
    Log::Error("HomeDesignerBuildingModel.buildingLookup has already been initialized");
    return;
  }
  buildingLookup_.emplace();
  for (Ref<Asset> item :
       DataAssetUtils::GetDataAssetFromResourcePath<Kelo::Hub::DataAssetHub>(kBuildingHubPath)->items) {
    if (auto building = item.As<HomeDesignerBuilding>()) buildingLookup_->Set(building->Name, building);
  }
}

}  // namespace HomeDesigner::Exterior
