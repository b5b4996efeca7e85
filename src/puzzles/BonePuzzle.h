#pragma once

#include "engine/Engine.h"
#include "persistence/IDcomponent.h"
#include "presentation/sound/PlayRandomClip.h"

class ComponentContainer;
class EffectObject;
class Hook;
class Item;
namespace engine {
class ParticleSystem;
}

/// A wall hung with bones: with every hook holding its own bone, the wall goes and the bones drop. A wall that went
/// stays gone, by its own saved state.
class BonePuzzle : public Behaviour {
 public:
  /// The saved identity of a bone, as its `IDcomponent` holds it.
  struct IDComponentRefStruct {
    std::string OriginalScene;
    uint32_t SceneID = 0;

    explicit operator IDcomponent() const { return IDcomponent(OriginalScene, SceneID); }
  };

  struct BoneSlot {
    Ref<Hook> Slot;
    IDComponentRefStruct CorrectItemID;

    /// The first item on the hook's node or below it.
    Ref<Item> Bone() const;
    bool IsFulfilled() const { return HasCorrectID(Bone()); }
    bool HasCorrectID(Ref<Item> item) const;
  };

  List<BoneSlot> boneSlots;  ///< In the order they are tested.
  Ref<EffectObject> wall;    ///< On while it stands.
  Ref<ParticleSystem> revealParticle;
  PlayRandomClip activateSound;

  void BoneAddedOrRemoved(Ref<ComponentContainer> bone);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Routine RemoveWallDelayed();

  Routine removing_;
};
