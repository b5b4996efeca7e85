/*
 * Waits one frame, then, if the build uses an expansion file, sets up the vector graphics and
 * loads the shared bundle and those of the apps. With or without such a file it goes on to the
 * intro scene.
 */
#include "frame/LoadObb.h"

#include "frame/Extensions.h"
#include "frame/PlaysetPlugin.h"
#include "graphics/svg/SVGMesh.h"
#include "graphics/svg/SVGRuntime.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "kit/reachkit/AndroidConfiguration.h"

DESCRIBE(LoadObb, Behaviour);

static void LoadExpansionBundle(const std::string& name) {
  Log::Info("LoadObb:  load bundle from buffer {}", name);
  Kelo::SVGRuntime::LoadBundleAndroid(name);
}

static void LoadExpansionBundles() {
  SvgMeshInterface::SetUpBundleSlotDelegate();
  SVGMesh::GlobalInit();
  LoadExpansionBundle("Playset");
  for (const Shared<PlaysetApp>& app : PlaysetPlugin::Apps()) {
    // The bundle has the app's title without the prefix: "Kelo Town" would load "Town".
    if (!PlaysetPlugin::IsMegaApp(*app)) LoadExpansionBundle(Extensions::RemovePrefix(app->Title, "Kelo "));
  }
}

void LoadObb::OnFirstFrame() { StartRoutine(LoadIntro()); }

Routine LoadObb::LoadIntro() {
  co_await NextFrame();
  bool usesExpansionFile = Kelo::ReachKit::AndroidConfiguration::UsesExpansionFile();
  Log::Info("LoadObb: UsesExpansionFile {}", usesExpansionFile);
  if (usesExpansionFile) LoadExpansionBundles();
  Scenes::Load(PlaysetPlugin::GetIntroScene()->Title);
}
