/*
 * Forwards frame jumps and playback to the referenced animator, which must be set before either
 * call.
 */
#include "objects/OnTouchAnimationExtender.h"

#include "graphics/animation/MeshAnimator.h"

DESCRIBE(OnTouchAnimationExtender, Behaviour, OnTouchAnimator);
DESCRIBE_METHODS(OnTouchAnimationExtender, Animate);

void OnTouchAnimationExtender::Jump(int frame) { OnTouchAnimator->Jump(frame); }

void OnTouchAnimationExtender::Animate() { OnTouchAnimator->Play(); }
