#pragma once

#include <string>

#include "engine/Engine.h"
#include "persistence/IDcomponent.h"

/// When remote configuration asks for it, notes its object's hierarchy in the diagnostics at each save from the
/// sidewalk. A part of it whose record is lost later starts afresh alone, with a warning of its own.
class InstantiatedItemInSidewalkCrashHunter : public Behaviour {
 public:
  static bool IsCrashHunting();

 protected:
  void OnCreate() override;

 private:
  void OnSaveHierarchyDebug(Ref<Node> top, const List<IDcomponent>& ids);
  void AppendTransformHierarchyString(Ref<Node> subtree, std::string& text, int depth) const;
  std::string DiagnosticKey() const;
};
