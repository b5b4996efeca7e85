#pragma once

#include "engine/render/SpriteRenderer.h"
#include "objects/KeloComponent.h"
#include "presentation/light/SceneLighting.h"

class LightSourceExtender;
class SvgMeshInterface;

/// The light of a lamp: it brightens the whole scene, glows, and colours what is near.
class LightSource : public KeloComponent {
 public:
  struct GlowingObjectInfo {
    Ref<SvgMeshInterface> Target;
    float MinBrightnessOn = 1;
    float MinBrightnessOff = 0;
  };

  struct SerializableLightSource {
    bool TurnedOn = false;

    /// A light fading when saved is saved as it will be at the fade's end, as its switch is.
    void Save(const LightSource& light) { TurnedOn = light.isSwitchedOn; }
    void Load(LightSource& light) const { light.isTurnedOn = light.isSwitchedOn = TurnedOn; }
  };

  bool Enabled = false;
  float sceneBrightnessMin = 0;                 ///< What it adds to the scene's light while off.
  float sceneBrightnessMax = 20;                ///< And while on.
  float ToggleTime = 0;                         ///< Seconds to fade.
  List<Ref<SvgMeshInterface>> LightingObjects;  ///< Drawn unlit while it is on; by default the owner's mesh.
  Ref<SpriteRenderer> RasterLight;              ///< A glow, shown while it is on.
  List<Ref<SpriteRenderer>> ExtraRasterLights;
  List<GlowingObjectInfo> glowingObjects;
  float lightRangeSquared = 10;  ///< Of its pool of light.
  float brightness = 1;
  Color lightColor{0.65f, 0.6f, 0.55f};
  Ref<Node> lightOriginTransform;  ///< By default the owner.
  bool lightCone = false;          ///< Shines only along the origin's up direction.
  float coneSize = 0.25f;          ///< One less the cosine of half the cone's angle.

  Ref<ComponentContainer> owner;
  bool isTurnedOn = true;    ///< Changes at the end of a fade.
  bool isSwitchedOn = true;  ///< Changes at its start.
  float sceneBrightnessCurrent = 0;
  Ref<::LightSourceExtender> LightSourceExtender;
  bool isDirty = false;  ///< It has moved or changed since the last drawn frame. Set through `MarkDirty`.

  static inline List<Ref<LightSource>> LightSources;  ///< The active ones.
  static inline int LightSourcesPreviousAmount = 0;   ///< Their count when the lit things last looked.
  /// Grows whenever a light is marked dirty, so that what lit things found of the lights earlier in a frame is not
  /// taken for what they are later in it.
  static inline uint32_t DirtyMarks = 0;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame();
  void OnActivate();
  void OnDeactivate();
  void Tick();
  /// Whether a tick would find it where the last one did, and pointing the same way, so that it would change nothing.
  bool IsWhereLastTicked() const { return cachePose == CurrentPose(); }

  /// The flags are there to fit a tappable's events, and mean nothing here.
  void TurnOn(bool silently = false, bool remotely = false);
  void TurnOff(bool silently = false, bool remotely = false);
  void TurnOnOffInstantly(bool on);
  /// Changes how it looks, but not what it adds to the scene.
  void TurnOnOffInternal(bool on);
  Routine _TurnOnOff(bool on);

  /// Switches the glow sprites and lighting objects.
  void ShowLit(bool on);
  /// It has moved or changed: lit things near it look again before they are drawn.
  void MarkDirty() {
    isDirty = true;
    ++DirtyMarks;
    ++SceneLighting::Changes;
  }
  /// Sets `sceneBrightnessCurrent`, and has the scene follow.
  void Contribute(float sceneBrightness);
  /// How strongly its pool lights a point, from 0 to `brightness`.
  float StrengthAt(Vec2 point, float extraRangeSquared) const;

 private:
  /// What of its place a tick watches: where its light comes from and, for a cone, which way the cone points.
  struct Pose {
    Vec2 origin;
    Vec2 up;
    bool operator==(const Pose&) const = default;
  };
  Pose CurrentPose() const;

  Pose cachePose;
  bool toggledOnce = false;
  bool hasStarted = false;  ///< Its first frame has run.
};
