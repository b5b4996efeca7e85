#include "engine/particles/ParticleSystem.h"

#include <random>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"

namespace engine {

DESCRIBE_ENUM(EmitterShape, Point, Disc, Circle, Box);
DESCRIBE_ENUM(ParticleSpace, Local, World);
DESCRIBE_ENUM(ParticleLighting, Lit, Unlit, Additive);
DESCRIBE(ParticleSystem, Renderer, PlayOnActivate, Looping, Prewarm, Duration, StartDelay, MaxParticles, Space,
         RateOverTime, RateOverDistance, Bursts, Shape, ShapeScale, Direction, Spread, Lifetime, StartSpeed, StartSize,
         StartRotation, Spin, StartColor, Palette, Gravity, Drag, Wobble, WobbleRate, ColorOverLife, SizeOverLife,
         FadeIn, FadeOut, Look, Lighting, ParticleMesh, Stretch, FaceVelocity);

namespace {

constexpr float kGravityAcceleration = 9.81f;
constexpr float kRunAheadStep = 1.f / 30;
constexpr float kShortestRun = 0.01f;

/// The systems that the frame moves on, in the order they were made, each with its place in that order. One that
/// has nothing to do, on a node where its hooks tell it of every change, is left out until something starts in it.
std::vector<std::pair<uint64_t, Ref<ParticleSystem>>> visitedSystems;
uint64_t systemsMade = 0;

const FrameTask kAdvanceParticles(Phase::Late, 0, ParticleSystem::AdvanceAll);

/// From 0 to 1. Particles have a generator of their own, so that changing an effect changes nothing else in a run.
float Chance() {
  static std::mt19937 generator;
  return static_cast<float>(generator() >> 8) / (1 << 24);
}

float AnyOf(FloatRange range) { return Lerp(range.Min, range.Max, Chance()); }

Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

/// In a shape that is one unit across.
Vec2 AnyPointIn(EmitterShape shape) {
  const float first = Chance(), second = Chance();
  switch (shape) {
    case EmitterShape::Disc: return Heading(first * 360) * std::sqrt(second) / 2.f;
    case EmitterShape::Circle: return Heading(first * 360) / 2.f;
    case EmitterShape::Box: return Vec2(first, second) - 0.5f;
    default: return {};
  }
}

/// Adds to what is owed, and takes out the whole particles.
int TakeOwed(float& debt, float added, int most) {
  if (added > 0) debt += std::min<float>(added, most);
  const int count = FloorToInt(debt);
  debt -= count;
  return count;
}

}  // namespace

template <class Action>
void ParticleSystem::ForEachSystem(Children children, Action action) const {
  action(const_cast<ParticleSystem&>(*this));
  if (children == Children::Without || node()->ChildCount() == 0) return;
  for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) {
    if (system->node() != node()) action(*system);
  }
}

void ParticleSystem::Play(Children children) {
  ForEachSystem(children, [](ParticleSystem& system) {
    if (!system.node()->IsActiveInHierarchy()) return;
    const bool resumes = std::exchange(system.paused_, false) && system.playing_;
    if (!resumes && !system.emitting_) system.StartRun();
  });
}

void ParticleSystem::Stop(Children children) {
  ForEachSystem(children, [](ParticleSystem& system) { system.playing_ = system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::Pause(Children children) {
  ForEachSystem(children, [](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Clear(Children children) {
  ForEachSystem(children, [](ParticleSystem& system) {
    system.particles_.Clear();
    system.BoundsChanged();
  });
}

void ParticleSystem::Emit(int count, Children children) {
  ForEachSystem(children, [&](ParticleSystem& system) {
    if (!system.node()->IsActiveInHierarchy()) return;
    for (int i = std::min(count, system.MaxParticles); i > 0; --i) system.Spawn(0);
  });
}

void ParticleSystem::Simulate(float seconds, Children children, bool restart) {
  ForEachSystem(children, [&](ParticleSystem& system) {
    if (restart) {
      system.particles_.Clear();
      system.StartRun();
    }
    system.RunAhead(seconds);
    system.paused_ = true;
    system.BoundsChanged();
  });
}

bool ParticleSystem::IsAlive(Children children) const {
  bool alive = false;
  ForEachSystem(children, [&](ParticleSystem& system) { alive |= system.emitting_ || !system.particles_.Empty(); });
  return alive;
}

void ParticleSystem::OnCreate() {
  order_ = ++systemsMade;
  Visit();
  FollowNodeActivity();
}

void ParticleSystem::OnActivate() {
  Renderer::OnActivate();
  FollowNodeActivity();
}

void ParticleSystem::OnDeactivate() {
  Renderer::OnDeactivate();
  FollowNodeActivity();
  // No hook tells a disabled system that its node comes back: the frame looks.
  Visit();
}

void ParticleSystem::Visit() {
  if (order_ == 0 || std::exchange(visited_, true)) return;
  // After those made before it, so that the particles' chances are drawn in the same order as ever.
  const auto place = std::ranges::upper_bound(visitedSystems, order_, {}, &decltype(visitedSystems)::value_type::first);
  visitedSystems.insert(place, {order_, this});
}

bool ParticleSystem::HasNothingToDo() const {
  return IsActiveAndEnabled() && !playing_ && !emitting_ && !needsPrewarm_ && particles_.Empty();
}

void ParticleSystem::FollowNodeActivity() {
  const bool active = Host().IsActiveInHierarchy();  // Read directly: the walk asks it of each system in every frame.
  if (std::exchange(onActiveNode_, active) == active) return;
  if (!active) {
    Stop(Children::Without);
    Clear(Children::Without);
  } else if (PlayOnActivate) {
    Play(Children::Without);
  }
}

void ParticleSystem::AdvanceAll() {
  std::erase_if(visitedSystems, [](const auto& listed) { return !listed.second; });
  // Each is looked up once, as nothing is freed before the frame ends: a crowded room has a thousand of them, and
  // most rest. Nothing here starts another system, so the list keeps still while it is walked.
  bool anyDone = false;
  for (const auto& [order, listed] : visitedSystems) {
    ParticleSystem& system = *listed;
    system.FollowNodeActivity();  // A hidden system gets no hooks.
    if (system.onActiveNode_ && !system.paused_) system.Advance(Time::Delta());
    // What the particles look like may have changed too, paused or not.
    if (!system.particles_.Empty()) system.BoundsChanged();
    if (system.HasNothingToDo()) {
      system.visited_ = false;
      anyDone = true;
    }
  }
  if (anyDone) std::erase_if(visitedSystems, [](const auto& listed) { return !listed.second->visited_; });
}

int ParticleSystem::VisitedCount() {
  return static_cast<int>(
      std::ranges::count_if(visitedSystems, [](const auto& listed) { return bool(listed.second); }));
}

void ParticleSystem::StartRun() {
  Visit();
  playing_ = emitting_ = true;
  time_ = -AnyOf(StartDelay);
  distanceDebt_ = 0;
  timeDebt_ = 0;
  lastPosition_.reset();
  // Left until the first step: an effect is often placed and coloured just after it starts.
  needsPrewarm_ = Prewarm;
}

void ParticleSystem::RunAhead(float seconds) {
  // Whatever is older than this has died by the end, and a looping system is the same without it.
  const float memory = std::max(Lifetime.Min, Lifetime.Max) + Duration - std::min(time_, 0.f);
  if (seconds > memory && Looping && particles_.Empty()) seconds = memory;
  for (; seconds > 0 && IsAlive(Children::Without); seconds -= kRunAheadStep) Advance(std::min(seconds, kRunAheadStep));
}

void ParticleSystem::Advance(float seconds) {
  if (std::exchange(needsPrewarm_, false)) RunAhead(std::max(Lifetime.Min, Lifetime.Max));
  if (!particles_.Empty()) {
    BoundsChanged();
    const Vec3 gravity = GravityInSpace();
    for (Particle& particle : particles_) Move(particle, seconds, gravity);
    particles_.RemoveIf([](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  }
  if (emitting_) AdvanceEmission(seconds);
  if (!emitting_ && particles_.Empty()) playing_ = false;
}

void ParticleSystem::AdvanceEmission(float seconds) {
  if (time_ >= 0) EmitAlongPath();
  const float duration = std::max(Duration, kShortestRun);
  while (emitting_ && seconds > 0) {
    const float from = time_;
    const bool runEnds = from + seconds >= duration;
    time_ = runEnds ? duration : from + seconds;
    seconds = runEnds ? seconds - (duration - from) : 0;

    // Each particle is as old as if it had been born at its own moment within the step, so streams don't clump.
    const float emitted = time_ - std::max(from, 0.f);
    const int count = emitted > 0 ? TakeOwed(timeDebt_, AnyOf(RateOverTime) * emitted, MaxParticles) : 0;
    for (int i = count - 1; i >= 0; --i) Spawn(seconds + emitted * i / count);
    for (const ParticleBurst& burst : Bursts) {
      if (burst.Time >= from && burst.Time < time_) Emit(RoundToInt(AnyOf(burst.Count)));
    }

    if (runEnds) {
      time_ = 0;
      emitting_ = Looping;
    }
  }
}

void ParticleSystem::EmitAlongPath() {
  const Vec3 position = node()->Position();
  const Vec3 back = WithZ(XY(std::exchange(lastPosition_, position).value_or(position) - position));
  const int count = TakeOwed(distanceDebt_, Length(back) * RateOverDistance, MaxParticles);
  for (int i = count - 1; i >= 0; --i) Spawn(0, back * (static_cast<float>(i) / count));
}

void ParticleSystem::Spawn(float age, Vec3 worldShift) {
  if (particles_.Count() >= MaxParticles) return;
  const Vec2 place = AnyPointIn(Shape) * ShapeScale;
  const float outward = place == Vec2() ? Chance() * 360 : std::atan2(place.y, place.x) * kRadToDeg;
  const Vec2 heading = Heading(Direction.value_or(outward) + Spread * (Chance() - 0.5f));

  Particle particle{.Position = WithZ(place),
                    .Velocity = WithZ(heading * AnyOf(StartSpeed)),
                    .StartColor = Lerp(StartColor.Min, StartColor.Max, Chance()),
                    .StartSize = AnyOf(StartSize),
                    .Rotation = AnyOf(StartRotation),
                    .Spin = AnyOf(Spin),
                    .Lifetime = AnyOf(Lifetime),
                    .WobblePhase = Chance()};
  if (!Palette.Empty()) particle.StartColor = particle.StartColor * Palette[FloorToInt(Chance() * Palette.Count())];
  if (Space == ParticleSpace::World) {
    const Vec3 scale = node()->WorldScale();
    particle.Position = node()->TransformPoint(particle.Position) + worldShift;
    particle.Velocity = node()->TransformVector(particle.Velocity);
    particle.StartSize *= (std::abs(scale.x) + std::abs(scale.y)) / 2;
  }
  if (age > 0) Move(particle, age, GravityInSpace());
  if (particle.Age < particle.Lifetime) {
    Visit();
    particles_.Add(particle);
    BoundsChanged();
  }
}

void ParticleSystem::Move(Particle& particle, float seconds, Vec3 gravity) const {
  const auto sway = [&] { return Wobble * std::sin(2 * kPi * (particle.Age * WobbleRate + particle.WobblePhase)); };
  const Vec3 before = particle.Velocity;
  particle.Velocity = (before + gravity * seconds) / (1 + Drag * seconds);
  particle.Position += (before + particle.Velocity) * (seconds / 2);
  particle.Rotation += particle.Spin * seconds;
  if (Wobble != 0) particle.Position.x -= sway();
  particle.Age += seconds;
  if (Wobble != 0) particle.Position.x += sway();
}

Vec3 ParticleSystem::GravityInSpace() const {
  const Vec3 down(0, -Gravity * kGravityAcceleration, 0);
  if (Space == ParticleSpace::World) return down;
  // Only its direction is the world's: a scaled effect is the same effect, larger or smaller.
  return Normalized(node()->InverseTransformVector(down)) * std::abs(down.y);
}

}  // namespace engine
