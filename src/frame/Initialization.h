#pragma once

/// Prepares the services that need no scene. `App::Start` runs it.
namespace Initialization {

void OnBeforeSceneLoad();
void InitializeCommon();
void InitializeRuntime();

}  // namespace Initialization
