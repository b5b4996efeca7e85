#include "frame/Initialization.h"

#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "homedesigner/exterior/HomeDesignerDistrictModel.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/VimoSerialization.h"

static const StartupTask kInitializeBeforeFirstScene(0, Initialization::OnBeforeSceneLoad);

void Initialization::OnBeforeSceneLoad() {
  InitializeCommon();
  InitializeRuntime();
}

void Initialization::InitializeCommon() { SvgMeshInterface::SetUpBundleSlotDelegate(); }

void Initialization::InitializeRuntime() {
  // Whatever fails here, the save manager must get its id counters, or it would hand out ids that are in use.
  Guarded(LocalAppMetrics::Init);
  // Whether the first-time experience is due is decided at the launch that counts as the first, even when that one
  // ends on the start screen.
  Guarded([] { Onboarding::ShouldSkipFTUE(); });
  Guarded(HomeDesigner::Exterior::HomeDesignerDistrictModel::InitializeBuildingLookup);
  Guarded(GlobalSaveMetaData::Load);
  VimoSerialization::Instance()->Init();
}
