#include "presentation/light/PlaysetLitObject.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "objects/ComponentContainer.h"
#include "presentation/light/LightSource.h"
#include "presentation/light/SceneLighting.h"

DESCRIBE(PlaysetLitObject, Behaviour, useObjectLighting, useBaseAsLightTransform, isSprite, lightTransformRadius,
         lightTransform, minimumBrightness);

namespace {

constexpr float kLightRadiusScale = 10;
constexpr float kOwnLightWhiteness = 0.75f;
constexpr float kOwnLightStrength = 0.75f;
const PropertyId kGlobalLight("_GlobalLight");

Color AmbientLightColor() {
  const auto lighting = SceneLighting::Instance();
  return lighting ? lighting->globalLightColor : Color::White();
}

float AmbientLightLevel() {
  const auto lighting = SceneLighting::Instance();
  return lighting ? lighting->globalLightLevel : 1;
}

/// Whether every lamp stands as it stood when the lit things last looked. It is the same for all of them until a lamp
/// comes, goes or is marked dirty, so the lamps are read once a frame, or again after such a change, not once for each
/// lit thing. A lit thing may be asked before the lamps' ticks, as the globe map's skewing asks, and again as it is
/// drawn: a lamp that moved or switched in between is seen then.
bool LampsStayed() {
  static int frame = std::numeric_limits<int>::min(), count = -1, previousCount = -1;
  static uint32_t marks = 0;
  static bool stayed = false;
  const int lamps = LightSource::LightSources.Count(), previousLamps = LightSource::LightSourcesPreviousAmount;
  if (frame == Time::FrameCount() && count == lamps && previousCount == previousLamps &&
      marks == LightSource::DirtyMarks)
    return stayed;
  frame = Time::FrameCount();
  count = lamps;
  previousCount = previousLamps;
  marks = LightSource::DirtyMarks;
  stayed = lamps == previousLamps &&
           std::ranges::none_of(LightSource::LightSources, [](Ref<LightSource> light) { return light->isDirty; });
  return stayed;
}

}  // namespace

void PlaysetLitObject::OnCreate() {
  TrySetRenderer();
  if (!lightTransform) lightTransform = transform();
}

void PlaysetLitObject::OnFirstFrame() { TrySetRenderer(); }

void PlaysetLitObject::TrySetRenderer() {
  if (!rend) rend = GetComponent<Renderer>();
}

void PlaysetLitObject::OnBeforeObjectRender() {
  // What was tinted in an earlier scene, such as a character, no longer hears the global colour.
  if ((SceneLighting::OnlyAmbientLighting && !hasOwnColor) || Camera::Current() != Camera::Main()) return;
  if (KeepsItsLook()) {
    keptFrame = Time::FrameCount();
    return;
  }
  if (useBaseAsLightTransform && !useCachedCC) CheckIfBase();
  TrySetRenderer();
  if (!rend) return;
  hasOwnColor = true;
  PropertyBlock& block = isSprite ? *rend->OwnMaterial() : rend->Properties;
  Color color;
  if (!TryGetUpdatedColor(color, true)) return;
  color = SetMinBrightness(color, minimumBrightness);
  // Most lit things keep their colour from frame to frame, and the block keeps what was written into it, unless
  // something else has written into it since.
  if (appliedVersion == 0 || block.Version() != appliedVersion || color != appliedColor) {
    block.SetColor(kGlobalLight, color);
    appliedVersion = block.Version();
    appliedColor = color;
  }
  if (lastLookFresh) KeepLook();
}

bool PlaysetLitObject::KeepsItsLook() const {
  // Its block is read last: the renderer is what the camera draws next, and the rest is this object's own.
  // Its renderer is alive while its node holds the components it held: it is the one it kept while it has the
  // id that `rend` names. What it reads of it, the camera has just read to draw it.
  return keptLighting == SceneLighting::Changes && keptFrame >= Time::FrameCount() - 1 && !isSprite &&
         keptMinimumBrightness == minimumBrightness && keptLightTransform == lightTransform.Id() &&
         keptUseOfBase == useBaseAsLightTransform && keptRenderer && Host().ComponentRound() == keptComponents &&
         keptRenderer->Id() == rend.Id() && !keptRenderer->IsDestroyed() &&
         keptRenderer->Properties.Version() == appliedVersion;
}

void PlaysetLitObject::KeepLook() {
  // Only a thing lit by itself, at its own node, into its renderer's block: what it shares with a base, a point lit
  // elsewhere or a sprite's material may change without its node hearing of it.
  if (isSprite || useCachedCC.value_or(false) || lightTransform != transform()) return;
  // Only a renderer of its own node is known to be alive by its node's components alone.
  if (!rend || rend->node() != node()) return;
  if (keptLighting == 0) Host().HearNextMove(*this);
  keptRenderer = rend.Get();
  keptComponents = Host().ComponentRound();
  keptLighting = SceneLighting::Changes;
  keptFrame = Time::FrameCount();
  keptMinimumBrightness = minimumBrightness;
  keptLightTransform = lightTransform.Id();
  keptUseOfBase = useBaseAsLightTransform;
}

void PlaysetLitObject::ApplyShaderPropertiesToPropertyBlock(PropertyBlock& block, bool force) {
  Color color;
  if (TryGetUpdatedColor(color, force)) block.SetColor(kGlobalLight, SetMinBrightness(color, minimumBrightness));
}

bool PlaysetLitObject::TryGetUpdatedColor(Color& color, bool force) {
  lastLookFresh = false;
  if (SceneLighting::OnlyAmbientLighting) {
    color = AmbientLightColor();
    return force;
  }
  if (const auto base = LitBase()) {
    color = base->cacheColor;
    if (base->cacheFrame != Time::FrameCount()) base->TryGetUpdatedColor(color, force);
    return true;
  }
  const bool isFresh = IsCacheFresh();
  if (!isFresh) cacheColor = ComputeColor();
  lastLookFresh = isFresh;
  color = cacheColor;
  return force || !isFresh;
}

Color PlaysetLitObject::SetMinBrightness(Color color, float minBrightness) {
  const float brightest = std::max({color.r, color.g, color.b});
  if (minBrightness <= brightest) return color;
  if (brightest <= 0) return {minBrightness, minBrightness, minBrightness, color.a};
  const float lift = minBrightness / brightest;
  return {color.r * lift, color.g * lift, color.b * lift, color.a};
}

void PlaysetLitObject::CheckIfBase() {
  useCachedCC = false;
  const auto container = GetComponent<ComponentContainer>();
  const auto base = container ? container->GetBaseObject() : nullptr;
  if (!base) return;
  if (base == container) {
    base->cachedPLO = this;
    return;
  }
  useCachedCC = true;
  cachedCC = base;
  if (base->cachedPLO) return;
  const auto lit = base->GetComponent<PlaysetLitObject>();
  (lit ? lit : base->node()->AddComponent<PlaysetLitObject>())->CheckIfBase();
}

Ref<PlaysetLitObject> PlaysetLitObject::LitBase() const {
  if (!useBaseAsLightTransform || !cachedCC) return {};
  const Ref<PlaysetLitObject> base = cachedCC->cachedPLO;
  return base && base->useObjectLighting == useObjectLighting ? base : nullptr;
}

bool PlaysetLitObject::IsCacheFresh() {
  const bool wasSeen = std::exchange(cacheFrame, Time::FrameCount()) >= Time::FrameCount() - 1;
  // Most are lit where they stand, and their own node is read without going through a reference.
  const Vec2 position = XY(lightTransform == transform() ? Host().Position()
                                                         : (lightTransform ? lightTransform : transform())->Position());
  const bool stayed = std::exchange(cachePos, position) == position;
  const bool sameAmbient = std::exchange(cacheAmbient, AmbientLightColor()) == AmbientLightColor();
  const bool sameLevel = std::exchange(cacheLevel, AmbientLightLevel()) == AmbientLightLevel();
  return wasSeen && stayed && sameAmbient && sameLevel && LampsStayed();
}

Color PlaysetLitObject::ComputeColor() const {
  const SceneLighting& lighting = *SceneLighting::Instance();
  const float darkness = 1 - lighting.globalLightLevel;
  Color color = lighting.globalLightColor;
  if (currentLightSource) {
    const Color glow = Lerp(currentLightSource->lightColor, Color::White(), kOwnLightWhiteness);
    color = color + glow * (darkness * currentLightSource->brightness * kOwnLightStrength);
  }
  if (useObjectLighting) {
    const float extraRange = lightTransformRadius > 0 ? lightTransformRadius * kLightRadiusScale : lightTransformRadius;
    for (const auto light : LightSource::LightSources) {
      const float strength = light == currentLightSource ? 0 : light->StrengthAt(cachePos, extraRange) * darkness;
      if (strength == 0) continue;
      const Color sum = color + light->lightColor * strength;
      color = {Clamp01(sum.r), Clamp01(sum.g), Clamp01(sum.b)};
    }
  }
  color.a = 1;
  return color;
}
