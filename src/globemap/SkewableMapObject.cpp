/*
 * Gives map objects their shared materials and makes them lean like springs when they are moved.
 * OverrideShaderUpdate turns lighting, shader and user type into a key and looks up the material
 * in a table that InitSettings builds once for every object. UpdateSkew takes a movement, advances
 * the spring and writes the result with the pivot and flutter values into a property block for the
 * renderer. It has no effect until OnFirstFrame has cached the transform, and the object signs on
 * with its district there too.
 */
#include "globemap/SkewableMapObject.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapController.h"
#include "globemap/SkewableMapObjectManager.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(SkewableMapObject, Behaviour, pivotTransform, springFlexibility, springSpeedModifier, increaseMeshBounds,
         useFanOutLeaning, flutterSpeedX, flutterSpeedY, flutterStrengthX, flutterStrengthY, ColorModification);

namespace {

using Flags = SvgMeshInterface::ShaderFlags;
constexpr int kTransparent = static_cast<int>(Flags::Transparent);
constexpr int kGradient = static_cast<int>(Flags::GradientTexture);
constexpr int kLit = static_cast<int>(Flags::Lit);
constexpr int kFanLean = static_cast<int>(Flags::FanLean);
constexpr int kNightOnly = SkewableMapObject::NIGHT_ONLY_KEY;

Ref<Material> KeywordedCopy(Ref<Material> base, const List<std::string>& keywords) {
  // Without keywords the base itself is returned, not a copy, so a caller that wants to change the
  // result has to copy it first.
  if (keywords.Empty()) return base;
  const Ref<Material> copy = base->Copy();
  copy->Name = base->Name;
  for (const std::string& keyword : keywords) {
    copy->Name += keyword;
    copy->SetKeyword(keyword, true);
  }
  return copy;
}

bool Holds(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

// Builds a material for each combination of gradient, light and fan lean, as opaque, transparent
// and transparent by night only. That makes 24 entries, or 12 without fan lean.
std::map<int, Ref<Material>> SkewableMapObject::MakeMaterialLookup(const char* opaquePath, const char* transparentPath,
                                                                   bool withFanLean) {
  // Each copy is named after its base and its keywords, in this order.
  static const List<std::pair<int, List<std::string>>> kVariants = {
      {0, {}},
      {kGradient, {"GRADIENT"}},
      {kLit, {"LIT"}},
      {kGradient | kLit, {"GRADIENT", "LIT"}},
      {kFanLean, {"FAN_LEAN"}},
      {kGradient | kFanLean, {"GRADIENT", "FAN_LEAN"}},
      {kFanLean | kLit, {"FAN_LEAN", "LIT"}},
      {kGradient | kLit | kFanLean, {"GRADIENT", "LIT", "FAN_LEAN"}},
  };
  std::map<int, Ref<Material>> lookup;
  for (const char* path : {opaquePath, transparentPath}) {
    const Ref<Material> base = Assets::Load<Material>(path);
    if (!base) throw ContentError(fmt::format("There is no material {}", path));
    // This compares pointers, not text, which works because the loop runs over the very pointers
    // passed in.
    const int transparent = path == transparentPath ? kTransparent : 0;
    for (const auto& [key, keywords] : kVariants) {
      if (!withFanLean && (key & kFanLean)) continue;
      lookup[transparent | key] = KeywordedCopy(base, keywords);
      if (!transparent) continue;
      // What shows only by night fades in and out with it.
      const Ref<Material> nightOnly = keywords.Empty() ? base->Copy() : KeywordedCopy(base, keywords);
      nightOnly->Name = lookup[transparent | key]->Name + "NIGHT_ONLY";
      nightOnly->SetFloat("_NightOnly", 1);
      lookup[transparent | key | kNightOnly] = nightOnly;
    }
  }
  return lookup;
}

const SkewableMapObject::Settings& SkewableMapObject::InitSettings() {
  if (settings) return *settings;
  Settings made;
  made.MaterialLookup = MakeMaterialLookup(OPAQUE_MATERIAL, TRANSPARENT_MATERIAL, true);
  const Ref<Material> opaque = made.MaterialLookup[0];
  made.LeanAmount = opaque->GetFloat("_LeanAmount");
  made.LeanSquash = opaque->GetFloat("_LeanSquash");
  made.Curvature = opaque->GetFloat("_Curvature");
  // Stored once complete: if a material is missing, the exception leaves settings empty and the
  // next call tries again.
  settings = std::move(made);
  return *settings;
}

int SkewableMapObject::MaterialKey(const Material& material, int baseKey, bool readMaterialName) {
  const std::string& shader = material.ShaderName;
  int key = baseKey;
  if (Holds(shader, "_transparent") || Holds(shader, "Transparent")) key |= kTransparent;
  // KeywordedCopy writes GRADIENT into the name, so with readMaterialName a material from an
  // earlier override is still known as a gradient.
  if (Holds(shader, "_gradient") || Holds(shader, "Gradient") ||
      (readMaterialName && Holds(material.Name, "GRADIENT"))) {
    key |= kGradient;
  }
  return key;
}

int SkewableMapObject::UserTypeKey(int key, SvgMeshInterface::UserType userType) {
  using enum SvgMeshInterface::UserType;
  // Glowing parts take no light, and night-only parts have entries in the table only as
  // transparent. A lit gradient of type GlowNightOnly thus ends as gradient, transparent and
  // night-only.
  if (userType == Glow || userType == GlowNightOnly) key &= ~kLit;
  if (userType == NightOnly || userType == GlowNightOnly) key |= kTransparent | kNightOnly;
  return key;
}

SvgMeshInterface::UserType SkewableMapObject::UserTypeOf(const Ref<SVGMeshComponent>& mesh, int submesh) {
  // A missing mesh or a submesh beyond the list counts as Default, which leaves the key as it is.
  if (!mesh || !mesh->UserTypes().HasIndex(submesh)) return SvgMeshInterface::UserType::Default;
  return static_cast<SvgMeshInterface::UserType>(mesh->UserTypes()[submesh]);
}

void SkewableMapObject::OnCreate() {
  meshRenderer = GetComponent<MeshRenderer>();
  playsetLitObject = GetComponent<PlaysetLitObject>();
  if (playsetLitObject) playsetLitObject->SkewableMapObject = Ref<SkewableMapObject>(this);
  if (const Ref<SvgMeshInterface> svg = GetComponent<SvgMeshInterface>()) {
    svg->ShaderOverrideListener = Ref<ISvgMeshShaderOverride>(this);
  }
}

void SkewableMapObject::OnActivate() {
  if (const Ref<GlobeMapController> controller = GlobeMapController::GetInstance()) {
    if (controller->SkewableObjectManager) controller->SkewableObjectManager->AddSkewableMapObject(this);
  }
}

void SkewableMapObject::OnDeactivate() {
  if (!GlobeMapController::HasInstance()) return;
  const Ref<GlobeMapController> controller = GlobeMapController::GetInstance();
  if (controller->SkewableObjectManager) controller->SkewableObjectManager->RemoveSkewableMapObject(this);
}

void SkewableMapObject::OnFirstFrame() {
  cachedTransform = transform();
  InitSettings();
  if (!meshRenderer) meshRenderer = FindRenderer();
  if (increaseMeshBounds && meshRenderer && meshRenderer->SharedMesh) {
    enlargedMesh = meshRenderer->OwnMesh();
    const Bounds bounds = enlargedMesh->LocalBounds();
    // The extents grow evenly about the same centre, so the screen test in UpdateSkew, which reads
    // the centre, gives the same answer as before.
    enlargedMesh->SetBounds({bounds.center, bounds.extents + Vec3(MESH_BOUNDS_INCREASE)});
  }
  if (const Ref<GlobeDistrict> district = GetComponentInParent<GlobeDistrict>(Search::IncludeInactive)) {
    district->RegisterSkewable(this);
  }
}

void SkewableMapObject::OnDestroyed() {
  if (enlargedMesh && meshRenderer) meshRenderer->SharedMesh = nullptr;
  if (const Ref<GlobeDistrict> district = GetComponentInParent<GlobeDistrict>(Search::IncludeInactive)) {
    district->RemoveSkewable(this);
  }
}

Ref<MeshRenderer> SkewableMapObject::FindRenderer() {
  if (const Ref<SVGMeshComponent> mesh = GetComponent<SVGMeshComponent>()) return mesh->GetMeshRenderer();
  return GetComponent<MeshRenderer>();
}

// Hands out the renderer's present materials, or an empty list without a renderer; the replacing
// is done in OverrideShaderUpdate.
List<Ref<Material>> SkewableMapObject::GetOrMakeOverriddenMaterials() {
  if (!meshRenderer) meshRenderer = FindRenderer();
  return meshRenderer ? meshRenderer->Materials : List<Ref<Material>>();
}

void SkewableMapObject::OverrideShaderUpdate(bool unlit, bool inWater, bool tryForceUpdate) {
  if (!App::IsPlaying()) return;
  if (!tryForceUpdate && isSetup && unlit == isUnlit && inWater == isInWater) return;
  const Settings& shared = InitSettings();
  isUnlit = unlit;
  isInWater = inWater;  // Only tells a change: no material is made for water.
  // The key starts afresh from the flags, so an object that turns unlit loses the lit bit instead
  // of keeping it from its present material.
  const int baseKey = (useFanOutLeaning ? kFanLean : 0) | (unlit ? 0 : kLit);
  if (!meshRenderer) meshRenderer = FindRenderer();
  // Leaving before isSetup is set lets a later call with the same flags try again once there is a
  // renderer.
  if (!meshRenderer) return;
  List<Ref<Material>> materials = meshRenderer->Materials;
  const Ref<SVGMeshComponent> mesh = GetComponent<SVGMeshComponent>();
  for (int i = 0; i < materials.Count(); ++i) {
    // An empty slot stays empty, so the indices still match the submeshes whose user types are
    // read.
    if (!materials[i]) continue;
    materials[i] =
        shared.MaterialLookup.at(UserTypeKey(MaterialKey(*materials[i], baseKey, true), UserTypeOf(mesh, i)));
  }
  meshRenderer->Materials = std::move(materials);
  isSetup = true;
}

void SkewableMapObject::UpdateSkew(PropertyBlock& block, float movement) {
  if (!isEnabled || !cachedTransform || !meshRenderer) return;
  // The spring stands still as well while the object is outside this range, and goes on from its
  // old state when it returns.
  if (std::abs(meshRenderer->WorldBounds().center.x) > CAMERA_SAFE_ZONE_POSITION) return;  // Off screen.
  // The caller passes the same block for many objects. An object without flexibility writes no
  // tension, and would otherwise show that of the one before it.
  block.Clear();
  ApplyShaderPropertiesToPropertyBlock(block, movement);
  if (playsetLitObject) playsetLitObject->ApplyShaderPropertiesToPropertyBlock(block, false);
  meshRenderer->Properties = block;
}

void SkewableMapObject::ApplyShaderPropertiesToPropertyBlock(PropertyBlock& block, float positionXDelta) {
  const Settings& shared = InitSettings();
  const Vec3 pivot = GetPivot();
  block.SetVector(shared.ObjectOriginPropertyID, Vec4(pivot.x, pivot.y, pivot.z, 1));
  block.SetFloat(shared.FlutterSpeedXID, flutterSpeedX);
  block.SetFloat(shared.FlutterSpeedYID, flutterSpeedY);
  block.SetFloat(shared.FlutterStrengthXID, flutterStrengthX);
  block.SetFloat(shared.FlutterStrengthYID, flutterStrengthY);
  block.SetColor(shared.ColorPropertyID, ColorModification);
  float skewing = 0;
  if (TryGetSkewing(positionXDelta, skewing)) block.SetFloat(shared.TensionPropertyID, skewing);
}

// Moves the spring on by one step per call and returns its offset. The offset's step has no time
// factor, so a second call in the same frame would drive it faster. With no flexibility it returns
// false and leaves the state alone.
bool SkewableMapObject::TryGetSkewing(float movement, float& skewing) {
  skewing = 0;
  if (Approximately(springFlexibility, 0)) return false;
  const float dt = Time::Delta();
  // The momentum eases towards the movement with its sign turned, so the object trails behind the
  // way it is moved.
  momentum = Lerp(momentum, movement * -MOMENTUM_TO_SIZE_MODIFIER, dt * MOMENTUM_SPEED * springSpeedModifier);
  const float limit = MAX_SPRING_OFFSET * springFlexibility;
  // The limit scales with flexibility: at 0.5 the object leans at most half of MAX_SPRING_OFFSET
  // to either side.
  springOffset =
      Clamp(springOffset + springVelocity * springSpeedModifier + springSpeedModifier * momentum, -limit, limit);
  // The velocity eases towards minus half the offset, which brings the object back and lets it
  // swing past the middle. An offset of 0.4 aims at a velocity of -0.2.
  springVelocity = Lerp(springVelocity, springOffset * -0.5f, dt * SPRING_SPEED * springSpeedModifier);
  skewing = springOffset;
  return true;
}

Vec3 SkewableMapObject::GetPivot() const { return (pivotTransform ? pivotTransform : transform())->Position(); }

float SkewableMapObject::GetSkewPivotOffset() const {
  const float x = GetPivot().x;
  // The drop grows with the square of the distance from x 0: with a curvature of 0.01, a pivot at
  // 10 gives -1 and one at 20 gives -4.
  return -(x * x) * InitSettings().Curvature;
}

float SkewableMapObject::GetSkewAngle() const {
  const Settings& shared = InitSettings();
  // The angle grows evenly with x and changes sign with it, so objects on either side of the
  // middle tilt opposite ways.
  return GetPivot().x * shared.Curvature * shared.LeanAmount * LEAN_TO_ANGLE_MODIFIER;
}

void SkewableMapObject::RandomizeWobblyness() {
  // Flexibility is scaled from its present value, so repeated calls add up, while the speed is
  // drawn afresh each time.
  springFlexibility *= Random::Float(0.9f, 1.1f);
  springSpeedModifier = Random::Float(0.7f, 1.3f);
}

// Gives everything below this object the same pivot and spring tuning, so that the parts bend
// about one point. The running spring state is not copied.
void SkewableMapObject::ApplyWobbleAndPivotToChildren() {
  for (Ref<SkewableMapObject> child : GetComponentsInChildren<SkewableMapObject>(Search::IncludeInactive)) {
    if (child == Ref<SkewableMapObject>(this)) continue;
    child->pivotTransform = pivotTransform;
    child->springFlexibility = springFlexibility;
    child->springSpeedModifier = springSpeedModifier;
    // This flag reaches the materials through the key in OverrideShaderUpdate, so copy it before
    // that call or force the update afterwards.
    child->useFanOutLeaning = useFanOutLeaning;
  }
}
