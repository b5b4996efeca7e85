/*
 * Subscribes to the debug event of the container on its own node and writes an indented dump of
 * the node tree, followed by the saved ids as JSON, to the diagnostics. The remote switch is read
 * when the object is created, so turning it on later does not reach objects that already exist.
 * The walk through the tree also reports containers whose id names no scene.
 */
#include "persistence/InstantiatedItemInSidewalkCrashHunter.h"

#include "frame/ErrorHandlingUtils.h"
#include "online/config/RemoteConfigManager.h"
#include "persistence/Diagnostics.h"
#include "persistence/VimoSerialization.h"

DESCRIBE(InstantiatedItemInSidewalkCrashHunter, Behaviour);

bool InstantiatedItemInSidewalkCrashHunter::IsCrashHunting() {
  bool hunting = false;
  // A key that is missing from the configuration counts as off.
  return RemoteConfigManager::I()->TryGetValue("crash_hunting.instantiated_item_sidewalk", hunting) && hunting;
}

void InstantiatedItemInSidewalkCrashHunter::OnCreate() {
  if (!IsCrashHunting()) return;
  Ref<ComponentContainer> container = GetComponent<ComponentContainer>();
  container->OnSaveHierarchyDebug.Add(this, &InstantiatedItemInSidewalkCrashHunter::OnSaveHierarchyDebug);
}

void InstantiatedItemInSidewalkCrashHunter::OnSaveHierarchyDebug(Ref<Node> top, const List<IDcomponent>& ids) {
  if (VimoSerialization::Instance()->CurrentWorkingCCDict != VimoSerialization::WorkingWithDict::Sidewalk) return;
  std::string text = "Object Hierarchy:\n";
  AppendTransformHierarchyString(top, text, 0);
  Diagnostics::SaveDiagnosticsString(DiagnosticKey(), text + "\n" + ToData(ids).ToJson(true));
}

void InstantiatedItemInSidewalkCrashHunter::AppendTransformHierarchyString(Ref<Node> subtree, std::string& text,
                                                                           int depth) const {
  // The indent is one space per level, and the mark shows where this behaviour sits when the dump
  // starts at another node.
  text += std::string(depth, ' ') + subtree->Name + (subtree == node() ? " (this)\n" : "\n");
  for (Ref<Node> child : subtree->Children()) AppendTransformHierarchyString(child, text, depth + 1);

  Ref<ComponentContainer> container = subtree->GetComponent<ComponentContainer>();
  // Only the scene name is tested, so an id with a number but no scene is reported too.
  if (!container || !container->MySaveState.MyID.OriginalScene.empty()) return;
  ErrorHandlingUtils::SendDiagnosticsEvent("Saved CC with nulled ID", "Hierarchy: \n" + subtree->Path(),
                                           "Faulty ID: " + container->MySaveState.MyID.ToString());
}

std::string InstantiatedItemInSidewalkCrashHunter::DiagnosticKey() const {
  return "instantiated_item_sidewalk/" + GetComponent<ComponentContainer>()->MySaveState.MyID.ToString();
}
