#pragma once

#include "engine/Engine.h"
#include "objects/Tag.h"

class ComponentContainer;
class TvAnimation;
class VudizSurface;

/// Switches a television's clip while something is put on one of some surfaces (a stage, a sofa), with a clip of
/// its own for what carries a tag.
class ToggleTvOnAttachToSurface : public Behaviour {
 public:
  List<Ref<VudizSurface>> surfaces;
  Ref<TvAnimation> tv;
  Tag specialBehaviorTag{};
  std::string specialBehaviorVideoPath, specialBehaviorVideoPathLowEnd;
  std::string standardVideoPath, standardVideoPathLowEnd;

  void ToggleTvAttach(Ref<ComponentContainer> cc);
  void ToggleTvDetach(Ref<ComponentContainer> cc);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  std::string idleVideoPath_;  ///< The television's default clip, for when something leaves.
};
