#pragma once

#include "engine/Engine.h"

class ComponentContainer;

/// Routines that move an object in a straight line, with its `IsFalling` set meanwhile. Only x and y change.
namespace TweenExtensions {

/// To a point in the world, which follows `target` as that moves.
Routine LerpLinearToTransform(Ref<ComponentContainer> object, float duration, Ref<Node> target, Vec3 point);
/// By way of `firstDestination`. Each leg takes `duration`, and the routine ends as the second begins.
Routine LerpLinearInTwoSteps(Ref<ComponentContainer> object, float duration, Ref<Node> target, Vec3 point,
                             Vec3 firstDestination);
Routine LerpLocalPosition(Ref<ComponentContainer> object, float duration, Vec3 point);

}  // namespace TweenExtensions
