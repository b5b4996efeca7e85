/*
 * Switches or tints drawings when the sky changes. `TrySetStateGlobal` goes through the active
 * controllers and, by chance, asks some to change through `PrepareSetState`; each one's `Tick`
 * then carries the request out with `SetState`, once its animators allow it. The progress of the
 * turn is shared by all of them, and `Sun::IsDay` tells its goal.
 */
#include "presentation/sky/SunStateRendererController.h"

#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/ComponentContainer.h"
#include "presentation/sky/Sun.h"

DESCRIBE(SunStateRendererController, Behaviour, state, glowInTheDarkSetting, svgTransforms,
         svgTransformsToSetOppositeState, animatorsToWaitFor, lerpColorDay, lerpColorNight, useColorModifier,
         colorModifier);
DESCRIBE_ENUM(SunStateRendererController::RendererState, None, EnabledDayOnly, EnabledNightOnly, LerpBetweenDayNight);
DESCRIBE_ENUM(SunStateRendererController::GlowInTheDarkSetting, None, Never, GlowDuringNight, GlowDuringDay, Always);

void SunStateRendererController::TrySetStateGlobal(bool isTurningToNight, float rotationProgress,
                                                   const AnimationCurve& distribution) {
  sunRotationProgress = rotationProgress;
  ShaderGlobals().SetFloat("_GlobalDayNight", isTurningToNight ? rotationProgress : 1 - rotationProgress);
  const float chance = distribution.Evaluate(rotationProgress);
  for (const auto controller : allSunStateRendererControllers) {
    // Tinted props follow every step, while the others wait for their draw: a chance of 0.08
    // switches about 8 in 100 in that frame. The test for 1 makes the last frame certain, whatever
    // is drawn.
    if (controller->state == RendererState::LerpBetweenDayNight || chance >= 1 || Random::Value() < chance) {
      controller->PrepareSetState(isTurningToNight);
    }
  }
}

// Only notes the request, and may be repeated during a turn with the same result.
void SunStateRendererController::PrepareSetState(bool isTurningToNight) {
  shouldSetState = true;
  shouldSetEnabled = state == (isTurningToNight ? RendererState::EnabledNightOnly : RendererState::EnabledDayOnly);
}

void SunStateRendererController::OnEditorValidate() {
  if (svgTransforms.Empty() && GetComponent<SvgMeshInterface>()) svgTransforms.Add(transform());
}

void SunStateRendererController::OnCreate() {
  componentContainer = GetComponent<ComponentContainer>();
  for (const auto drawn : svgTransforms) svgMeshInterfaces.Add(drawn->GetComponent<SvgMeshInterface>());
  for (const auto drawn : svgTransformsToSetOppositeState) {
    svgMeshInterfacesOpposite.Add(drawn->GetComponent<SvgMeshInterface>());
  }
}

void SunStateRendererController::OnFirstFrame() {
  PrepareSetState(!Sun::IsDay());
  // Called directly, so the first state doesn't wait for animators.
  SetState();
}

void SunStateRendererController::Tick() {
  if (!shouldSetState) return;
  const auto isBusy = [](Ref<MeshAnimator> animator) {
    // An animator resting on its last frame doesn't count as busy, even if it still plays.
    return animator->IsPlaying() && animator->CurrentIndex() != animator->LastIndex();
  };
  if (std::ranges::none_of(animatorsToWaitFor, isBusy)) SetState();
}

void SunStateRendererController::SetState() {
  const float nightness = Sun::IsDay() ? 1 - sunRotationProgress : sunRotationProgress;
  Show(svgMeshInterfaces, shouldSetEnabled, nightness);
  // The opposite drawings mirror the rest: at a nightness of 0.25 they are tinted for 0.75.
  Show(svgMeshInterfacesOpposite, !shouldSetEnabled, 1 - nightness);
  for (const auto animator : animatorsToWaitFor) {
    // Both use the current frame, so an animation halts where it is and later goes on from there.
    shouldSetEnabled ? animator->PlayFromFrame(animator->CurrentFrame) : animator->StopAtFrame(animator->CurrentFrame);
  }
  if (componentContainer) componentContainer->DepthSorting.CalculateBaseThickness();
  // The request stays open until the turn ends, so the tint keeps following and the light shader
  // is left for the last step.
  if (state == RendererState::LerpBetweenDayNight && sunRotationProgress < 1) return;

  shouldSetState = false;
  if (const std::optional<bool> glow = ShouldGlow()) {
    // The shader is told the reverse: a drawing that glows gets false.
    for (const auto mesh : svgMeshInterfaces) mesh->UpdateLightShader(!*glow);
  }
}

void SunStateRendererController::Show(const List<Ref<SvgMeshInterface>>& meshes, bool enabled, float nightness) const {
  for (const auto mesh : meshes) {
    if (state == RendererState::LerpBetweenDayNight) {
      mesh->SetColor(Lerp(lerpColorDay, lerpColorNight, nightness));
    } else {
      mesh->SetVisible(enabled);
    }
  }
}

std::optional<bool> SunStateRendererController::ShouldGlow() const {
  switch (glowInTheDarkSetting) {
    case GlowInTheDarkSetting::None: return std::nullopt;
    case GlowInTheDarkSetting::Never: return false;
    case GlowInTheDarkSetting::GlowDuringNight: return !Sun::IsDay();
    case GlowInTheDarkSetting::GlowDuringDay: return Sun::IsDay();
    case GlowInTheDarkSetting::Always: return true;
  }
  // Reached only by a number that is none of the enum's values.
  throw Fault("invalid value of glowInTheDarkSetting: " + EnumName(glowInTheDarkSetting));
}
