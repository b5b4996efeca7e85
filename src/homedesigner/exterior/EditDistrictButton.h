#pragma once

#include "globemap/GlobeMapUIBaseButton.h"
#include "homedesigner/exterior/BuildingTemplateLibrary.h"
#include "homedesigner/exterior/HomeDesignerDistrictMetaData.h"

class AbstractBuilding;
class GlobeMapDistrictManager;

/// The map's button that turns the district in view into a building site, with a prompt while buildings wait to
/// be built for the first time.
class EditDistrictButton : public GlobeMapUIBaseButton {
 public:
  Ref<GlobeMapDistrictManager> mapManager;
  Ref<Node> newBuildingAvailablePrompt;

  void Action() override;
  void SetNewBuildingAvailablePromptBasedOnEntries(const List<BuildingTemplateLibrary::Entry>& entries);
  void RegisterBuildingBuilt(Ref<AbstractBuilding> building);
  const HomeDesignerDistrictMetaData& MetaData() const { return metaData; }

 protected:
  void OnCreate() override;

 private:
  void ShowPrompt() const;

  HomeDesignerDistrictMetaData metaData;
};
