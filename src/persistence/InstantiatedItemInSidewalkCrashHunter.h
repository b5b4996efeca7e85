#pragma once

#include <string>

#include "engine/Engine.h"
#include "persistence/IDcomponent.h"

/// When remote configuration asks for it, notes its object's hierarchy at each save from the sidewalk, and adds the
/// notes to the error should that hierarchy fail to load.
class InstantiatedItemInSidewalkCrashHunter : public Behaviour {
 public:
  static bool IsCrashHunting();

 protected:
  void OnCreate() override;

 private:
  void OnSaveHierarchyDebug(Ref<Node> top, const List<IDcomponent>& ids);
  void OnLoadHierarchyCrash(const std::string& errorMessage);
  void AppendTransformHierarchyString(Ref<Node> subtree, std::string& text, int depth) const;
  std::string DiagnosticKey() const;
};
