#pragma once

#include "engine/particles/ParticleRanges.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class Mesh;

enum class EmitterShape { Point, Disc, Circle, Box };
enum class ParticleSpace { Local, World };
/// `Lit` particles are multiplied by the global "_ParticleLight".
enum class ParticleLighting { Lit, Unlit, Additive };
/// Whether a call also reaches the systems on the nodes below.
enum class Children { With, Without };

struct Particle {
  Vec3 Position;  ///< In the system's space, like the velocity.
  Vec3 Velocity;
  Color StartColor;
  float StartSize = 1;
  float Rotation = 0;  ///< Degrees.
  float Spin = 0;
  float Age = 0;
  float Lifetime = 1;
  float WobblePhase = 0;
};

/// Emits, moves and draws particles. It is their renderer too: disabling it hides them while they go on moving,
/// and deactivating the node ends them.
///
///     ParticleSystem: {Look: Star, Bursts: [12], StartSpeed: [2, 4], Drag: 3, SizeOverLife: [0, 1, 1, 0]}
class ParticleSystem : public Renderer {
 public:
  bool PlayOnActivate = true;
  bool Looping = false;
  bool Prewarm = false;  ///< Starts as if it had been playing for a particle's lifetime.
  float Duration = 1;    ///< Seconds that one run emits for.
  FloatRange StartDelay;
  int MaxParticles = 200;
  ParticleSpace Space = ParticleSpace::Local;  ///< World particles stay behind when the node moves.

  FloatRange RateOverTime;     ///< Per second.
  float RateOverDistance = 0;  ///< Per unit that the node moves.
  List<ParticleBurst> Bursts;

  EmitterShape Shape = EmitterShape::Point;
  Vec2 ShapeScale{1};  ///< The shape's whole width and height.
  /// Degrees anticlockwise from the right. Without one, particles fly outward from the shape's centre.
  std::optional<float> Direction;
  float Spread = 0;  ///< The whole width of the fan around the direction, in degrees.

  FloatRange Lifetime = 1;
  FloatRange StartSpeed = 1;
  FloatRange StartSize = 0.3f;  ///< Units across; a factor for mesh particles.
  FloatRange StartRotation;     ///< Degrees.
  FloatRange Spin;              ///< Degrees per second.
  ColorRange StartColor;
  List<Color> Palette;  ///< Each particle's start colour is multiplied by one of these.

  float Gravity = 0;     ///< 1 is 9.81 units per second squared, down in the world; negative rises.
  float Drag = 0;        ///< Per second.
  float Wobble = 0;      ///< Units that particles sway to each side.
  float WobbleRate = 1;  ///< Sways per second.

  // Factors, spread evenly over a particle's life.
  List<Color> ColorOverLife;
  List<float> SizeOverLife;
  float FadeIn = 0;  ///< The share of its life that a particle takes to appear.
  float FadeOut = 0.25f;

  // A material takes the place of the lighting, and its main texture that of the look.
  TextureShape Look = TextureShape::Round;
  ParticleLighting Lighting = ParticleLighting::Lit;
  Ref<Mesh> ParticleMesh;     ///< Drawn for each particle, in place of the look.
  float Stretch = 1;          ///< Height over width.
  bool FaceVelocity = false;  ///< Points each particle's top the way it is going.

  /// Goes on after a pause. Otherwise starts a run, unless it is emitting already.
  void Play(Children children = Children::With);
  /// Stops emitting; live particles run out.
  void Stop(Children children = Children::With);
  void Pause(Children children = Children::With);
  /// Removes the live particles.
  void Clear(Children children = Children::With);
  /// Emits at once, playing or not.
  void Emit(int count, Children children = Children::Without);
  /// Runs ahead, from a fresh start unless `restart` is false, and is left paused.
  void Simulate(float seconds, Children children = Children::With, bool restart = true);

  /// From `Play` until it is stopped or paused, or its run and last particle have ended.
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsEmitting() const { return emitting_ && !paused_; }
  bool IsPaused() const { return paused_; }
  /// Whether there are particles, or more to come.
  bool IsAlive(Children children = Children::With) const;

  int ParticleCount() const { return particles_.Count(); }
  /// The live particles, oldest first, which may be changed.
  List<Particle>& Particles() {
    Visit();
    BoundsChanged();
    return particles_;
  }

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

  /// Moves every system on by one frame. The frame loop calls this.
  static void AdvanceAll();
  /// The systems that the frame moves on: those with particles, or more to come, and those whose node it watches
  /// because no hook would tell them that it came back. The others cost the frame nothing.
  static int VisitedCount();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  Ref<Material> DefaultMaterial() const override;
  bool TracksBounds() const override { return true; }

 private:
  template <class Action>
  void ForEachSystem(Children children, Action action) const;
  void FollowNodeActivity();
  /// Has the frame move it on, from its next walk over the systems until it has nothing to do.
  void Visit();
  /// Enabled on an active node, with nothing playing, to come or alive: the frame may pass it by.
  bool HasNothingToDo() const;
  void StartRun();
  void RunAhead(float seconds);
  void Advance(float seconds);
  void AdvanceEmission(float seconds);
  void EmitAlongPath();
  void Spawn(float age, Vec3 worldShift = {});
  void Move(Particle& particle, float seconds, Vec3 gravity) const;
  Vec3 GravityInSpace() const;
  Bounds ParticleBounds() const;
  void BuildMesh(Mesh& mesh) const;

  List<Particle> particles_;
  uint64_t order_ = 0;    ///< Among the systems made, from 1.
  bool visited_ = false;  ///< Listed for the frame to move on.
  bool onActiveNode_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool needsPrewarm_ = false;
  float time_ = 0;                         ///< Within the run; negative during the start delay.
  float timeDebt_ = 0, distanceDebt_ = 0;  ///< Fractions of a particle that are owed.
  std::optional<Vec3> lastPosition_;
  Ref<Mesh> mesh_;
};

}  // namespace engine
