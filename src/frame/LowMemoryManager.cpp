/*
 * Answers low-memory warnings by dropping the SVG cache and trimming the heap.
 */
#include "frame/LowMemoryManager.h"

#include <malloc.h>

#include "engine/Engine.h"
#include "graphics/svg/SVGMeshResource.h"

static bool receivedLowMemoryWarning = false;
static int warningsReceived = 0;

void LowMemoryManager::Init() {
  // Removing the handler first keeps a repeated Init from registering it twice.
  App::LowMemory.Remove(&OnLowMemoryWarning);
  App::LowMemory.Add(&OnLowMemoryWarning);
}

void LowMemoryManager::OnLowMemoryWarning() {
  receivedLowMemoryWarning = true;
  ++warningsReceived;
  FreeMemory();
}

void LowMemoryManager::CheckAndFreeMemory() {
  // Reading the flag also clears it, so one warning causes one later pass.
  if (std::exchange(receivedLowMemoryWarning, false)) FreeMemory();
}

void LowMemoryManager::FreeMemory() {
  SVGMeshResource::Instance().FlushCache();
  malloc_trim(0);
}

int LowMemoryManager::LowMemoryWarned() { return warningsReceived; }
