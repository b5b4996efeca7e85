/*
 * Fills the pools first, so that they are ready when the saved location loads.
 */
#include "frame/LoadVudizHandler.h"

#include "frame/InitiatePools.h"
#include "persistence/VimoSerialization.h"

DESCRIBE(LoadVudizHandler, Behaviour);
EXECUTION_ORDER(LoadVudizHandler, -10000);

void LoadVudizHandler::OnFirstFrame() {
  InitiatePools::InitPools();
  VimoSerialization::Instance()->LoadVudiz();
}
