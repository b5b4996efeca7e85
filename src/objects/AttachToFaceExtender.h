#pragma once

#include "engine/Engine.h"

class ComponentContainer;
namespace engine {
class SoundClip;
}

/// Plays one of its clips when the item on its node is put on a face.
class AttachToFaceExtender : public Behaviour {
 public:
  List<Ref<SoundClip>> audioClip;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnAttached(Ref<ComponentContainer> parent);
};
