#pragma once

#include <optional>

#include "engine/Engine.h"

class Character;
class PlaysetObject;
class SurfaceCollider;
class VudizSurface;
namespace engine {
struct CastHit;
class ParticleSystem;
class PolygonCollider;
class SoundClip;
}  // namespace engine

enum class AddOrRemove { Add, Remove };

/// Makes the things on a surface of ice glide, rebound and push each other. It shares that surface's node.
class IceSurface : public Behaviour {
 public:
  struct ObjectValues {
    bool CanSlide = false;
    bool overlappingBlocker = false;
    float WobbleTimer = 0;
  };

  static constexpr float VELOCITY_MAX = 40;  ///< World units a second, of a fling.

  static inline List<Ref<PlaysetObject>> PusherObjects, PushableObjects;
  /// For each air-hockey paddle, what it is in contact with.
  static inline Table<Ref<PlaysetObject>, List<Ref<PlaysetObject>>> PusherDictionary;
  static inline Event<Ref<PlaysetObject>> OnPush;  ///< Given the paddle, once for each contact.
  static inline Event<Ref<PlaysetObject>> OnTopBounce, OnBottomBounce, OnLeftRightBounce;

  List<Ref<PolygonCollider>> Colliders;  ///< Obstacles.
  Ref<VudizSurface> surface;
  Ref<ParticleSystem> iceParticlesRight, iceParticlesLeft;  ///< Templates.
  List<Ref<SoundClip>> iceSkateStopSounds;
  float iceSkateStopSoundVolume = 0.5f;

  Ref<SurfaceCollider> GetSurfaceCollider() const;
  /// Nothing for an object that is not on this ice.
  std::optional<ObjectValues> GetObjectValues(Ref<PlaysetObject> object) const;

  void AttachToIce(Ref<PlaysetObject> object);
  void DetachFromIce(Ref<PlaysetObject> object);
  void MoveToIceCollider(Ref<PlaysetObject> object, Vec2 position);
  /// Lets it slide if `target` is ice, and otherwise takes it off.
  void TryDropOnIce(Ref<PlaysetObject> object, Ref<SurfaceCollider> target);
  void BounceWhenDropped(Ref<PlaysetObject> object, Ref<SurfaceCollider> target, float fallSpeed);
  /// Takes a held object off once its foot has left the ice.
  void TryDetachingFromIce(Ref<PlaysetObject> object);
  /// The object was attached to something.
  void OnAttachTo(Ref<PlaysetObject> object);
  void TouchObjectOnIce(Ref<PlaysetObject> object);

  /// Once a frame for every object, in scenes that have ice.
  static void HandleIceMovement(Ref<PlaysetObject> object, Vec2 lastFramePos);
  static void TryPushingPushables(Ref<PlaysetObject> pusher);
  static void TryAddOrRemoveFromPushersAndPushables(Ref<PlaysetObject> object, AddOrRemove mode);
  /// The ice that the object's position lies on, if any.
  static Ref<IceSurface> IsPlaysetObjectOnIceSurface(Ref<PlaysetObject> object);
  static bool HasIceSkatesOn(Ref<Character> character);

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  Routine TakeObjectsLyingOnIt();
  void HandleSliding(Ref<PlaysetObject> object);
  void CheckForIceBounceNextFrame(Ref<PlaysetObject> object);
  std::optional<Vec2> BounceOffEdge(Ref<PlaysetObject> object, Vec2 leftProbe, Vec2 rightProbe) const;
  CastHit CheckForOverlap(Vec2 leftProbe, Vec2 rightProbe, Vec2 step) const;
  void SkateStop(Ref<Character> skater) const;
  static void Push(const PlaysetObject& pusher, PlaysetObject& pushable, Vec2 offset);

  static inline List<Ref<IceSurface>> iceSurfacesInScene_;
  Table<Ref<PlaysetObject>, ObjectValues> objects_;
};
