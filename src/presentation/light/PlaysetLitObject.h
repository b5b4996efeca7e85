#pragma once

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

class ComponentContainer;
class LightSource;
class SkewableMapObject;

/// Gives its renderer the colour of the light where it stands, just before the main camera draws it.
class PlaysetLitObject : public Behaviour {
 private:
  // What the hook needs to tell, from this object's own memory, that it would write nothing: while the scene's
  // lighting has not changed (`SceneLighting::Changes`), its node has not moved and its settings are those it kept,
  // the colour it last wrote is still the one, and it only asks its renderer's block whether it still holds it.
  // These come first, with the settings that the hook reads after them, so that it reads one line of this object
  // past its behaviour's.
  uint64_t keptLighting = 0;    ///< `SceneLighting::Changes` when it kept its look; 0 when it keeps none.
  uint64_t appliedVersion = 0;  ///< Of the block that the hook last wrote its colour into, as it was then.
  /// Its renderer, which is on its own node, read while that node's components are those it held then
  /// (`Node::ComponentRound`): so the hook reads no table of objects to find it.
  Renderer* keptRenderer = nullptr;
  ObjectId keptLightTransform;
  int keptFrame = 0;
  float keptMinimumBrightness = 0;
  uint32_t keptComponents = 0;
  bool keptUseOfBase = false;

 public:
  bool useObjectLighting = true;        ///< Takes in the pools of nearby lamps.
  bool useBaseAsLightTransform = true;  ///< Shares the colour of the object that it is a part of.
  bool isSprite = false;                ///< Tints the renderer's own material instead of its property block.
  float lightTransformRadius = 0;       ///< Ten times this is added to every lamp's squared range.
  Ref<Node> lightTransform;             ///< The point that is lit; by default its own.
  float minimumBrightness = 0;          ///< Of the brightest channel.
  Ref<Renderer> rend;
  Ref<::SkewableMapObject> SkewableMapObject;

  /// Marks it as a glowing part of a lamp that is on, or of none.
  void UseAsLightSource(Ref<LightSource> light) { currentLightSource = light; }
  /// Always sets `color`, and returns whether it needs applying.
  bool TryGetUpdatedColor(Color& color, bool force);
  /// Writes "_GlobalLight" when there is a new colour.
  void ApplyShaderPropertiesToPropertyBlock(PropertyBlock& block, bool force);
  void TrySetRenderer();
  static Color SetMinBrightness(Color color, float minBrightness);

  void OnBeforeObjectRender() override;
  /// Its node, or one above it, moved: what it kept of its last look is gone.
  void OnNodeMoved() override { keptLighting = 0; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  /// Whether the hook would find, from what it kept, that it has nothing to write.
  bool KeepsItsLook() const;
  /// After a look that found nothing changed: hears of its node's next move, and keeps the rest.
  void KeepLook();

  void CheckIfBase();
  Ref<PlaysetLitObject> LitBase() const;
  bool IsCacheFresh();
  bool lastLookFresh = false;  ///< The last `TryGetUpdatedColor` gave its own colour as it was, without working it out.
  Color ComputeColor() const;

  Vec2 cachePos;
  int cacheFrame = std::numeric_limits<int>::min();
  Color cacheColor;
  Color cacheAmbient;    ///< The scene's colour that `cacheColor` was made from.
  float cacheLevel = 0;  ///< And its light level, which sets how strongly lamps light their pools.
  bool hasOwnColor = false;
  Color appliedColor;  ///< What it wrote.

  Ref<LightSource> currentLightSource;
  Ref<ComponentContainer> cachedCC;
  std::optional<bool> useCachedCC;  ///< Empty until `CheckIfBase` has decided.
};
