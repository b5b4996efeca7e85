#pragma once

#include <map>

#include "engine/Engine.h"
#include "engine/render/PropertyBlock.h"
#include "graphics/svg/ISvgMeshShaderOverride.h"
#include "graphics/svg/SvgMeshInterface.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine
class PlaysetLitObject;

/// Draws an object of the globe map with the skewed map materials, which bend it round the globe, and gives the
/// shader its pivot, flutter, colour and the tension of a spring that swings when the strip moves.
class SkewableMapObject : public Behaviour, public ISvgMeshShaderOverride {
 public:
  /// What all skewable objects share, made at the first need.
  struct Settings {
    PropertyId ObjectOriginPropertyID{"_ObjectOrigin"};
    PropertyId GlobalLightPropertyID{"_GlobalLight"};
    PropertyId ColorPropertyID{"_Color"};
    PropertyId TensionPropertyID{"_Tension"};
    PropertyId FlutterSpeedXID{"_FlutterSpeedX"};
    PropertyId FlutterSpeedYID{"_FlutterSpeedY"};
    PropertyId FlutterStrengthXID{"_FlutterStrengthX"};
    PropertyId FlutterStrengthYID{"_FlutterStrengthY"};
    float LeanAmount = 0;
    float LeanSquash = 0;
    float Curvature = 0;
    /// By the sum of `SvgMeshInterface::ShaderFlags`, and `NIGHT_ONLY_KEY` for what shows only by night.
    std::map<int, Ref<Material>> MaterialLookup;
  };

  static constexpr const char* OPAQUE_MATERIAL = "Materials/MapSkewedObjectOpaque";
  static constexpr const char* TRANSPARENT_MATERIAL = "Materials/MapSkewedObjectTransparent";
  static constexpr int NIGHT_ONLY_KEY = 512;  ///< Above every shader flag.
  static constexpr float CAMERA_SAFE_ZONE_POSITION = 30;
  static constexpr float LEAN_TO_ANGLE_MODIFIER = 60;
  static constexpr float MOMENTUM_SPEED = 14;
  static constexpr float SPRING_SPEED = 7;
  static constexpr float MOMENTUM_TO_SIZE_MODIFIER = 0.08f;
  static constexpr float MAX_SPRING_OFFSET = 0.18f;
  static constexpr float MESH_BOUNDS_INCREASE = 1.5f;

  Ref<Node> pivotTransform;
  float springFlexibility = 0;  ///< 0 keeps it rigid.
  float springSpeedModifier = 1;
  bool increaseMeshBounds = false;
  bool useFanOutLeaning = false;
  float flutterSpeedX = 0, flutterSpeedY = 0, flutterStrengthX = 0, flutterStrengthY = 0;
  Color ColorModification = Color::White();

  static const Settings& InitSettings();
  /// The material table of a pair of base materials, each copy keyworded as its key says.
  static std::map<int, Ref<Material>> MakeMaterialLookup(const char* opaquePath, const char* transparentPath,
                                                         bool withFanLean);
  /// The table's key for a material, as the flags of its shader and its own name tell.
  static int MaterialKey(const Material& material, int baseKey, bool readMaterialName);
  /// The key for a submesh of that user type: a glow is never darkened, and what shows only by night is blended
  /// and fades in with the night.
  static int UserTypeKey(int key, SvgMeshInterface::UserType userType);
  /// The user type of a submesh of the drawing, or the default one.
  static SvgMeshInterface::UserType UserTypeOf(const Ref<SVGMeshComponent>& mesh, int submesh);

  void OverrideShaderUpdate(bool unlit, bool inWater, bool tryForceUpdate) override;
  List<Ref<Material>> GetOrMakeOverriddenMaterials() override;
  void UpdateSkew(PropertyBlock& block, float movement);
  void ApplyShaderPropertiesToPropertyBlock(PropertyBlock& block, float positionXDelta);
  bool TryGetSkewing(float movement, float& skewing);

  Vec3 GetPivot() const;
  void OverridePivot(Ref<Node> pivot) { pivotTransform = pivot; }
  Ref<Node> GetPivotTransform() const { return pivotTransform; }
  /// How far the globe lowers the pivot.
  float GetSkewPivotOffset() const;
  /// The lean, in degrees.
  float GetSkewAngle() const;
  void Enable() { isEnabled = true; }
  void Disable() { isEnabled = false; }
  bool IsSkewEnabled() const { return isEnabled; }
  float GetSpringOffset() const { return springOffset; }

  void RandomizeWobblyness();
  void ApplyWobbleAndPivotToChildren();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  Ref<MeshRenderer> FindRenderer();

  static inline std::optional<Settings> settings;

  Ref<MeshRenderer> meshRenderer;
  Ref<PlaysetLitObject> playsetLitObject;
  Ref<Node> cachedTransform;
  Ref<Mesh> enlargedMesh;
  float momentum = 0;
  float springOffset = 0;
  float springVelocity = 0;
  bool isSetup = false;
  bool isUnlit = false;
  bool isInWater = false;
  bool isEnabled = true;
};
