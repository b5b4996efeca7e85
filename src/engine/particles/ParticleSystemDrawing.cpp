/*
 * Draws a system's particles as one mesh, rebuilt on each draw by copying a model, either the
 * chosen mesh or a plain square, once per particle. Size, colour and angle are worked out here
 * from each particle's age and are not stored in it. Positions stay in the system's space, so the
 * bounds and the matrix handed to the draw list both depend on `Space`.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// The value at `share` of the way through evenly spread keys.
template <class T>
T OverLife(const List<T>& keys, float share, T whenEmpty) {
  if (keys.Empty()) return whenEmpty;
  // With keys 0, 1, 1, 0, a share of 0.5 gives place 1.5, halfway between the second and third
  // keys. At a share of 1 `before` is already the last key, so the next index is held to it.
  const float place = Clamp01(share) * (keys.Count() - 1);
  const int before = FloorToInt(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.Count() - 1)], place - before);
}

/// A square one unit across, about the origin.
const Mesh& ParticleSquare() {
  static Ref<Mesh> square;
  if (!square) {
    // The corners are set on a copy, so that the mesh from `UnitQuad` keeps its own.
    square = Mesh::UnitQuad()->Copy();
    square->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
  }
  return *square;
}

}  // namespace

// Needs at least one particle, or the infinite starting ends would remain; both callers check
// first.
Bounds ParticleSystem::ParticleBounds() const {
  const Bounds& model = (ParticleMesh ? *ParticleMesh : ParticleSquare()).LocalBounds();
  const float largest = SizeOverLife.Empty() ? 1 : std::ranges::max(SizeOverLife);
  // The farthest a corner can get from the particle at any rotation, so turning never needs a new
  // box. The plain square gives about 0.71 for a size of 1. A stretch below 1 is ignored, because
  // the width stays as it was.
  const float reach = Length(XY(glm::abs(model.center) + model.extents)) * largest * std::max(Stretch, 1.f);
  Vec3 min(kInfinity), max(-kInfinity);
  for (const Particle& particle : particles_) {
    const Vec3 extents = WithZ(Vec2(std::abs(particle.StartSize) * reach));
    min = glm::min(min, particle.Position - extents);
    max = glm::max(max, particle.Position + extents);
  }
  return Bounds::FromMinMax(min, max);
}

Bounds ParticleSystem::LocalBounds() const {
  if (particles_.Empty()) return {};
  if (Space == ParticleSpace::Local) return ParticleBounds();
  const Bounds world = ParticleBounds();
  Bounds local{node()->InverseTransformPoint(world.Min()), {}};
  local.Encapsulate(node()->InverseTransformPoint(world.Max()));
  return local;
}

// World particles already have world positions, so their box needs no transform.
Bounds ParticleSystem::WorldBounds() const {
  return Space == ParticleSpace::World && !particles_.Empty() ? ParticleBounds() : Renderer::WorldBounds();
}

Ref<Material> ParticleSystem::DefaultMaterial() const {
  return Material::Default(Lighting == ParticleLighting::Lit        ? Shader::kParticle
                           : Lighting == ParticleLighting::Additive ? Shader::kAdditive
                                                                    : Shader::kTransparent);
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.Empty()) return;
  if (!mesh_) mesh_ = Own(Assets::Create<Mesh>());
  BuildMesh(*mesh_);

  const Ref<Material> material = SharedMaterial();
  PropertyBlock look;
  // The look is only a fallback: a particle mesh or a material with its own main texture goes
  // without it.
  if (!ParticleMesh && !material->MainTexture()) look.SetTexture(kMainTexture, Texture::Of(Look));
  // World particles were placed by the node's transform when they spawned, so applying it again
  // would move them twice.
  list.Add(mesh_, 0, material, Space == ParticleSpace::Local ? node()->LocalToWorld() : Mat4(1), std::move(look));
}

void ParticleSystem::BuildMesh(Mesh& mesh) const {
  const Mesh& model = ParticleMesh ? *ParticleMesh : ParticleSquare();
  const List<int> modelTriangles = model.AllTriangles();
  List<Vec3> vertices;
  List<Color32> colors;
  List<Vec2> uvs, secondUvs;
  List<int> triangles;

  for (const Particle& particle : particles_) {
    const float share = particle.Age / particle.Lifetime;
    Color color = particle.StartColor * OverLife(ColorOverLife, share, Color::White());
    // The check also avoids dividing by zero. With a `FadeOut` of 0.25, a share of 0.9 leaves 0.4
    // of the alpha.
    if (FadeIn > 0) color.a *= Clamp01(share / FadeIn);
    if (FadeOut > 0) color.a *= Clamp01((1 - share) / FadeOut);
    const float size = particle.StartSize * OverLife(SizeOverLife, share, 1.f);
    float angle = particle.Rotation * kDegToRad;
    // At angle 0 the top points along +y, hence the swapped arguments: a velocity to the right
    // gives -90 degrees, which turns `up` to the right.
    if (FaceVelocity) angle += std::atan2(-particle.Velocity.x, particle.Velocity.y);
    // `up` is `right` turned a quarter anticlockwise, so both carry the size and only the height
    // is stretched.
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * size, up = Vec2(-right.y, right.x) * Stretch;

    // Must come before this particle's vertices are added, while the count is still the index of
    // its first one. For the third square that is 8.
    for (const int index : modelTriangles) triangles.Add(vertices.Count() + index);
    for (int i = 0; i < model.VertexCount(); ++i) {
      const Vec3 corner = model.Vertices()[i];
      vertices.Add(particle.Position + WithZ(right * corner.x + up * corner.y));
      colors.Add(model.Colors().HasIndex(i) ? color * Color(model.Colors()[i]) : color);
    }
    // Added once per particle, to stay in step with the vertices.
    uvs.AddRange(model.Uvs());
    secondUvs.AddRange(model.SecondUvs());
  }

  mesh.SetVertices(std::move(vertices));
  mesh.SetColors(std::move(colors));
  mesh.SetUvs(std::move(uvs));
  mesh.SetSecondUvs(std::move(secondUvs));
  mesh.SetTriangles(std::move(triangles));
}

}  // namespace engine
