#include "qa/panel/QAToolInitializer.h"

#include "host/Host.h"

namespace {

void OnSceneLoaded(const std::string&) { QAToolInitializer::Initiate(); }

// The trigger waits for the first scene, so that it is kept across the later ones.
const StartupTask listenForScenes(0, [] {
  QAToolInitializer::initiated = false;
  Scenes::Loaded.Remove(&OnSceneLoaded);
  Scenes::Loaded.Add(&OnSceneLoaded);
});

}  // namespace

void QAToolInitializer::Initiate() {
  if (initiated || !Host::Instance().ForTesters) return;
  const Ref<Node> trigger = Assets::Load<Node>(kTriggerTemplate);
  if (!trigger) return Log::Error("The testers' tools lack their trigger, {}", kTriggerTemplate);
  initiated = true;
  const Ref<Node> copy = Instantiate(trigger);
  copy->Name = "QATrigger";
  copy->KeepAcrossScenes();
}
