#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "graphics/GraphicsForward.h"

class ComponentContainer;

class SvgMeshInterface;

/// Shows, hides or tints a prop's drawings with the time of day. In a turn of the sky, each prop picks its own moment.
class SunStateRendererController : public Behaviour {
 public:
  enum class RendererState { None, EnabledDayOnly, EnabledNightOnly, LerpBetweenDayNight };
  enum class GlowInTheDarkSetting { None, Never, GlowDuringNight, GlowDuringDay, Always };

  RendererState state = RendererState::None;
  GlowInTheDarkSetting glowInTheDarkSetting = GlowInTheDarkSetting::None;
  List<Ref<Node>> svgTransforms;  ///< By default its own node.
  List<Ref<Node>> svgTransformsToSetOppositeState;
  List<Ref<MeshAnimator>> animatorsToWaitFor;
  Color lerpColorDay = Color::White();
  Color lerpColorNight = Color::White();
  bool useColorModifier = false;  ///< For the skewable map object on its node.
  Color colorModifier = Color::White();

  /// `distribution` gives, for each point of the turn, the chance that a prop switches in that frame.
  static void TrySetStateGlobal(bool isTurningToNight, float rotationProgress, const AnimationCurve& distribution);
  void PrepareSetState(bool isTurningToNight);

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnActivate() override { allSunStateRendererControllers.Add(this); }
  void OnDeactivate() override { allSunStateRendererControllers.Remove(this); }

 private:
  void Tick() override;
  void SetState();
  void Show(const List<Ref<SvgMeshInterface>>& meshes, bool enabled, float nightness) const;
  /// Nothing when the shader is to be left alone.
  std::optional<bool> ShouldGlow() const;

  static inline List<Ref<SunStateRendererController>> allSunStateRendererControllers;
  static inline float sunRotationProgress = 1;  ///< 1 between turns.

  Ref<ComponentContainer> componentContainer;
  List<Ref<SvgMeshInterface>> svgMeshInterfaces;
  List<Ref<SvgMeshInterface>> svgMeshInterfacesOpposite;
  bool shouldSetState = false;
  bool shouldSetEnabled = false;
};
