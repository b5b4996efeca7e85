/*
 * Shows expressions on a face by choosing frames for its features, running short drawing sequences
 * and adding particles. Requests come in as temporary or lasting; both pass `CanAnimate` and end
 * in `SetExpression`, which looks up a config for the owner and spreads it over the features.
 * `Tick` advances the sequences and brings a temporary expression back to `DefaultExpression`.
 * Each feature has a relay that holds acquired drawings until it is cleared, so relays are cleared
 * before an expression, an owner or the face itself goes.
 */
#include "characters/FaceAnimator.h"

#include "behaviours/AutoKillParticleSystem.h"
#include "characters/CEXLibrary.h"
#include "characters/Character.h"
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "puzzles/Pet.h"

DESCRIBE(FaceAnimator, ComponentContainer, DefaultExpression);

namespace {

constexpr float kFeatureFramesPerSecond = 24;

// Rounded down to whole frames: half a second gives 12.
int ElapsedFrames(float since) { return static_cast<int>(std::floor((Time::Now() - since) * kFeatureFramesPerSecond)); }

void AcquireSvgResources(const List<SVGMeshResource::Reference>& drawings) {
  for (const SVGMeshResource::Reference& drawing : drawings) {
    SVGMeshResource::Instance().AcquireResource(drawing.ToResourceID());
  }
}

// Undoes the acquiring done in `AnimationRelay::Init`, and so has to be given the same drawings.
void ReleaseSvgResources(const List<SVGMeshResource::Reference>& drawings) {
  for (const SVGMeshResource::Reference& drawing : drawings) {
    if (drawing.IsValid()) SVGMeshResource::Instance().ReleaseResource(drawing.ToResourceID());
  }
}

}  // namespace

void FaceAnimator::OnCreate() {
  ComponentContainer::OnCreate();
  // Of two animators with one name, the later one counts.
  for (Ref<MeshAnimator> animator : GetComponentsInChildren<MeshAnimator>()) {
    const std::string& name = animator->NodeName();
    if (name == "Mouth") {
      mouth_.animator = animator;
    } else if (name == "Eyes") {
      eyes_.animator = animator;
    } else if (name == "Eyebrows") {
      eyebrows_.animator = animator;
    } else if (name == "Blush") {
      blush_.animator = animator;
    } else {
      // The nose is kept twice: as a feature that follows the fallback frame, and as a node that a
      // config can hide.
      if (name == "Nose") nose_ = animator->node();
      variousFeatures_.Add(animator);
    }
  }
}

void FaceAnimator::OnDestroyed() {
  ClearAllAnimationRelays();
  ComponentContainer::OnDestroyed();
}

void FaceAnimator::SetupOwner(Ref<Character> character) {
  ClearAllAnimationRelays();
  // Stopped before the owner changes, because it is the former owner's head that may be shaking.
  headShaker_.Stop();
  Owner = character;
}

void FaceAnimator::SetupOwnerPet(Ref<Pet> pet) {
  ClearAllAnimationRelays();
  ownerPet_ = pet;
}

bool FaceAnimator::IsFantasyCharacter() const { return Owner && Owner->IsFantasy(); }

bool FaceAnimator::IsOwnerSick() const {
  if (Owner) return Owner->Health.IsSick();
  return ownerPet_ && ownerPet_->Health.IsSick();
}

bool FaceAnimator::CanAnimate(CharacterExpression expression) const {
  using enum CharacterExpression;
  if (!node()->IsActiveInHierarchy()) return false;
  // Menu expressions are drawn for the features of characters: a pet's face has no looks for them.
  if (!CharacterExpressionHelper::IsBaseFeature(expression) &&
      (!HasSeparatedFeatures() || !Owner || IsFantasyCharacter())) {
    return false;
  }
  // A sick owner shows nothing but `Sick`, so other requests are dropped, not queued.
  if (IsOwnerSick() && expression != Sick) return false;
  // A blink may only interrupt a neutral face. It also cannot restart itself, since the current
  // expression is then `Blink`.
  return expression != Blink || currentExpression_ == Neutral;
}

void FaceAnimator::SetExpressionTemporarily(CharacterExpression expression, float duration,
                                            bool overrideMenuExpressions) {
  if (!CanAnimate(expression)) return;
  // A base expression does not interrupt a lasting menu expression unless the caller insists.
  if (!overrideMenuExpressions && CharacterExpressionHelper::IsBaseFeature(expression) &&
      !CharacterExpressionHelper::IsBaseFeature(DefaultExpression)) {
    return;
  }
  shouldReturnToDefault_ = true;
  // The timer restarts with each request. `Happy` for 2 seconds, asked for again after 1.5, ends
  // about 3.5 seconds after the first request, and the face is not redrawn in between.
  // `DefaultExpression` is left alone, as it is what the face returns to.
  returnToDefaultTimer_ = duration;
  SetExpression(expression, true, false);
}

bool FaceAnimator::SetExpressionAndStay(CharacterExpression expression, bool overrideMenuExpressions,
                                        bool resetParticles) {
  if (!CanAnimate(expression)) return false;
  const bool isMenuExpression = !CharacterExpressionHelper::IsBaseFeature(expression);
  // Only `Neutral` is held back by a menu default; any other expression that can be shown replaces
  // it.
  if (expression == CharacterExpression::Neutral && !CharacterExpressionHelper::IsBaseFeature(DefaultExpression) &&
      !overrideMenuExpressions) {
    return false;
  }
  if (isMenuExpression) OnMenuExpressionApplied.Raise();
  // Cancels a pending return, which would otherwise cut in on the lasting expression.
  shouldReturnToDefault_ = false;
  DefaultExpression = expression;
  SetExpression(expression, resetParticles, overrideMenuExpressions);
  return true;
}

void FaceAnimator::SetExpression(CharacterExpression expression, bool resetParticles, bool overrideMenuExpressions) {
  // The override doubles as a forced redraw: with it, the expression that is already showing is
  // applied again.
  if (!CanAnimate(expression) || (expression == currentExpression_ && !overrideMenuExpressions)) return;
  currentExpression_ = expression;
  // Needed before the new config is assigned, since `Init` appends to the relay's lists and would
  // mix old drawings with new ones.
  ClearAllAnimationRelays();

  Ref<PlaysetObject> owner = ownerPet_ ? Ref<PlaysetObject>(ownerPet_) : Ref<PlaysetObject>(Owner);
  Ref<CEXConfig> config = CharacterExpressionHelper::GetFeatureForOwner(owner, expression);
  if (resetParticles) {
    ClearParticles();
    AddParticles(config->Particles, config->ParticlesAlwaysVudizUp);
  }
  AssignFeatureConfig(config);
  if (expression != CharacterExpression::Neutral && expression != CharacterExpression::Blink) {
    DepthSorting.CalculateBaseThickness();
  }
}

void FaceAnimator::AssignFeatureConfig(Ref<CEXConfig> config) {
  // These features know only the fallback frame. For a face without separated features this is the
  // whole change.
  for (Ref<MeshAnimator> animator : variousFeatures_) AssignBaseUniqueFeature(animator, config->FallbackFeature);
  if (!HasSeparatedFeatures()) return;

  if (config.Is<CEXConfigShake>() && Owner) {
    headShaker_.Shake(Owner->GetHead());
  } else {
    headShaker_.Stop();
  }
  AssignSpecialFeature(mouth_, config->Mouth);
  AssignSpecialFeature(eyes_, config->Eyes);
  AssignSpecialFeature(eyebrows_, config->EyeBrows);
  AssignSpecialFeature(blush_, config->Blush);
  if (nose_) nose_->SetActive(!config->HideNose);
}

void FaceAnimator::AssignSpecialFeature(Feature& feature, const CEXConfig::BaseFeatureConfig& config) {
  if (!feature.animator) return;
  feature.animator->node()->SetActive(!config.HideFeature);
  if (config.HideFeature) return;
  if (config.UseCharacterUniqueBaseFeature) {
    AssignBaseUniqueFeature(feature.animator, config.BaseFeature);
    return;
  }
  // A relay is needed only when there is something to play. A single looping drawing with at most
  // one transition drawing is simply assigned below, and the transition drawing is then not shown.
  if (config.LoopingFeatureAnimation.Count() > 1 || config.TransitionFeatureAnimation.Count() > 1) {
    feature.relay.Init(feature.animator, config);
  } else if (config.LoopingFeatureAnimation.Empty()) {
    return;
  }
  feature.animator->AssignOverriddenFrame(config.LoopingFeatureAnimation.First());
}

/// An animator with a frame for each expression shows that expression's.
void FaceAnimator::AssignBaseUniqueFeature(Ref<MeshAnimator> animator, CharacterExpression frame) {
  if (!animator->IsLoaded()) return;
  const int index = static_cast<int>(frame);
  // For an expression with value 5, an animator whose last index is 7 shows frame 5, and one whose
  // last index is 3 falls back to frame 0.
  animator->Jump(animator->LastIndex() >= index ? index : 0, 0);
}

void FaceAnimator::ClearAllAnimationRelays() {
  for (Feature* feature : Features()) feature->relay.Clear();
}

void FaceAnimator::ClearParticles() {
  if (!currentParticles_) return;
  // The old effect is stopped and not destroyed here; its removal is left to the added component.
  currentParticles_->node()->AddComponent<AutoKillParticleSystem>();
  currentParticles_->Stop();
}

void FaceAnimator::AddParticles(Ref<Node> effect, bool useVudizUp) {
  if (!effect) return;
  particlesAlwaysVudizUp_ = useVudizUp;
  // Made a sibling of the face, not a child, and then moved behind the other children in order.
  Ref<Node> copy = Instantiate(effect, transform()->Position(), Quat{1, 0, 0, 0}, transform()->Parent());
  currentParticles_ = copy->GetComponentInChildren<ParticleSystem>();
  copy->SetLocalEulerAngles({});
  copy->SetSiblingIndex(copy->Parent() ? copy->Parent()->ChildCount() : 0);
  if (auto container = copy->GetComponent<ComponentContainer>()) container->DepthSorting.Sort();
  if (currentParticles_) currentParticles_->Play();
}

void FaceAnimator::Tick() {
  for (Feature* feature : Features()) feature->relay.Update();
  // Repeated each tick, because a turning parent would tilt the particles again.
  if (currentParticles_ && particlesAlwaysVudizUp_) currentParticles_->transform()->SetRotation({1, 0, 0, 0});
  if (!shouldReturnToDefault_) return;
  returnToDefaultTimer_ -= Time::Delta();
  if (returnToDefaultTimer_ < 0) {
    // Cleared before the attempt, so a return that the face refuses is not tried again on every
    // tick.
    shouldReturnToDefault_ = false;
    SetExpressionAndStay(DefaultExpression, false, true);
  }
}

void FaceAnimator::AnimationRelay::Init(Ref<MeshAnimator> target, const CEXConfig::BaseFeatureConfig& config) {
  AcquireSvgResources(config.TransitionFeatureAnimation);
  AcquireSvgResources(config.LoopingFeatureAnimation);
  transitionGraphics_.AddRange(config.TransitionFeatureAnimation);
  loopingGraphics_.AddRange(config.LoopingFeatureAnimation);
  isInTransition_ = !config.TransitionFeatureAnimation.Empty();
  startTime_ = Time::Now();
  target_ = target;
  // No real frame has this number, so frame 0 counts as new and gets drawn.
  currentFrame_ = -1;
  active_ = true;
}

void FaceAnimator::AnimationRelay::Update() {
  if (!active_) return;
  if (isInTransition_) {
    TransitionUpdate(ElapsedFrames(startTime_));
  } else {
    LoopingUpdate(ElapsedFrames(startTime_));
  }
}

void FaceAnimator::AnimationRelay::TransitionUpdate(int frame) {
  if (frame == currentFrame_ || transitionGraphics_.Empty()) return;
  currentFrame_ = frame;
  const int last = transitionGraphics_.Count() - 1;
  // Clamped, because a slow tick can skip past the end: with 4 drawings, frame 9 shows the one at
  // index 3 and ends the transition.
  target_->AssignOverriddenFrame(transitionGraphics_[Clamp(frame, 0, last)]);
  if (currentFrame_ >= last) {
    isInTransition_ = false;
    // The loop counts from its own start, so it begins at its first drawing, on the next update.
    startTime_ = Time::Now();
    currentFrame_ = -1;
  }
}

void FaceAnimator::AnimationRelay::LoopingUpdate(int frame) {
  const int count = loopingGraphics_.Count();
  if (count > 1) {
    // Wraps around: with 3 drawings, frame 7 shows the one at index 1.
    frame %= count;
  } else if (frame >= count) {
    // With no looping drawings the relay ends here, and the last drawing of the transition stays
    // on the face.
    active_ = false;
    return;
  }
  if (frame == currentFrame_) return;
  currentFrame_ = frame;
  target_->AssignOverriddenFrame(loopingGraphics_[frame]);
  // One drawing needs no more updates. Its resource stays acquired until `Clear`, as it is still
  // on show.
  if (count <= 1) active_ = false;
}

void FaceAnimator::AnimationRelay::Clear() {
  ReleaseSvgResources(transitionGraphics_);
  ReleaseSvgResources(loopingGraphics_);
  // Emptying the lists makes a second `Clear` harmless: nothing is released twice.
  transitionGraphics_.Clear();
  loopingGraphics_.Clear();
  active_ = false;
}
