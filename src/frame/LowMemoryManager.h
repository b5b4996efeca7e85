#pragma once

/// Frees memory when the system is short of it: at once, and again at the next change of scene.
namespace LowMemoryManager {

void Init();
void OnLowMemoryWarning();
void CheckAndFreeMemory();
void FreeMemory();
/// The warnings received since launch.
int LowMemoryWarned();

}  // namespace LowMemoryManager
