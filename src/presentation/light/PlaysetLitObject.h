#pragma once

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

class ComponentContainer;
class LightSource;
class SkewableMapObject;

/// Gives its renderer the colour of the light where it stands, just before the main camera draws it.
class PlaysetLitObject : public Behaviour {
 public:
  bool useObjectLighting = true;        ///< Takes in the pools of nearby lamps.
  bool useBaseAsLightTransform = true;  ///< Shares the colour of the object that it is a part of.
  bool isSprite = false;                ///< Tints the renderer's own material instead of its property block.
  float lightTransformRadius = 0;       ///< Ten times this is added to every lamp's squared range.
  Ref<Node> lightTransform;             ///< The point that is lit; by default its own.
  float minimumBrightness = 0;          ///< Of the brightest channel.
  Ref<::SkewableMapObject> SkewableMapObject;

  Ref<Renderer> rend;

  /// Marks it as a glowing part of a lamp that is on, or of none.
  void UseAsLightSource(Ref<LightSource> light) { currentLightSource = light; }
  /// Always sets `color`, and returns whether it needs applying.
  bool TryGetUpdatedColor(Color& color, bool force);
  /// Writes "_GlobalLight" when there is a new colour.
  void ApplyShaderPropertiesToPropertyBlock(PropertyBlock& block, bool force);
  void TrySetRenderer();
  static Color SetMinBrightness(Color color, float minBrightness);

  void OnBeforeObjectRender() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void CheckIfBase();
  Ref<PlaysetLitObject> LitBase() const;
  bool IsCacheFresh();
  Color ComputeColor() const;

  Vec2 cachePos;
  int cacheFrame = std::numeric_limits<int>::min();
  Color cacheColor;
  Color cacheAmbient;    ///< The scene's colour that `cacheColor` was made from.
  float cacheLevel = 0;  ///< And its light level, which sets how strongly lamps light their pools.
  bool hasOwnColor = false;
  uint64_t appliedVersion = 0;  ///< Of the block that the hook last wrote its colour into, as it was then.
  Color appliedColor;           ///< What it wrote.

  Ref<LightSource> currentLightSource;
  Ref<ComponentContainer> cachedCC;
  std::optional<bool> useCachedCC;  ///< Empty until `CheckIfBase` has decided.
};
