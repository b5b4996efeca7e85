#pragma once

#include "engine/Engine.h"
#include "objects/Tag.h"

class ComponentContainer;

namespace Vimo {

/// Gives an object its tags.
class TagBehaviour : public Behaviour {
 public:
  List<Tag> Tags;
  Ref<ComponentContainer> Owner;  ///< By default the container on the same node.
  bool StrictHangable = false;    ///< Hangs only on hooks that ask for one of its tags.

  bool MatchesTagInSet(const List<Tag>& set) const;
  /// How much of the usual gravity acts on what lands here.
  float GetGravityMod() const;

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
};

/// Makes a surface or spot take only objects that have one of these tags.
class AcceptableTagsBehaviour : public Behaviour {
 public:
  List<Tag> AcceptableTags;
  Ref<ComponentContainer> Owner;  ///< By default the container on the same node.

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
};

/// Makes a surface or spot refuse objects that have one of these tags.
class UnAcceptableTagsBehaviour : public Behaviour {
 public:
  List<Tag> UnAcceptableTags;
  Ref<ComponentContainer> Owner;  ///< By default the container on the same node.

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
};

}  // namespace Vimo
