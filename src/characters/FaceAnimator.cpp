// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/FaceAnimator.h"

auto FaceAnimator::OnCreate() -> void { NotBuiltYet("FaceAnimator::OnCreate"); }
auto FaceAnimator::OnDestroyed() -> void { NotBuiltYet("FaceAnimator::OnDestroyed"); }
auto FaceAnimator::SetupOwner(Ref<Character> /*character*/) -> void { NotBuiltYet("FaceAnimator::SetupOwner"); }
auto FaceAnimator::SetupOwnerPet(Ref<Pet> /*pet*/) -> void { NotBuiltYet("FaceAnimator::SetupOwnerPet"); }
auto FaceAnimator::IsFantasyCharacter() const -> bool { NotBuiltYet("FaceAnimator::IsFantasyCharacter"); }
auto FaceAnimator::CanAnimate(CharacterExpression /*expression*/) const -> bool {
  NotBuiltYet("FaceAnimator::CanAnimate");
}
auto FaceAnimator::SetExpressionTemporarily(CharacterExpression /*expression*/, float /*duration*/,
                                            bool /*overrideMenuExpressions*/) -> void {
  NotBuiltYet("FaceAnimator::SetExpressionTemporarily");
}
auto FaceAnimator::SetExpressionAndStay(CharacterExpression /*expression*/, bool /*overrideMenuExpressions*/,
                                        bool /*resetParticles*/) -> bool {
  NotBuiltYet("FaceAnimator::SetExpressionAndStay");
}
auto FaceAnimator::SetExpression(CharacterExpression /*expression*/, bool /*resetParticles*/,
                                 bool /*overrideMenuExpressions*/) -> void {
  NotBuiltYet("FaceAnimator::SetExpression");
}
auto FaceAnimator::AnimationRelay::Init(Ref<MeshAnimator> /*target*/, const CEXConfig::BaseFeatureConfig& /*config*/)
    -> void {
  NotBuiltYet("FaceAnimator::AnimationRelay::Init");
}
auto FaceAnimator::AnimationRelay::Update() -> void { NotBuiltYet("FaceAnimator::AnimationRelay::Update"); }
auto FaceAnimator::AnimationRelay::Clear() -> void { NotBuiltYet("FaceAnimator::AnimationRelay::Clear"); }
auto FaceAnimator::AnimationRelay::TransitionUpdate(int /*frame*/) -> void {
  NotBuiltYet("FaceAnimator::AnimationRelay::TransitionUpdate");
}
auto FaceAnimator::AnimationRelay::LoopingUpdate(int /*frame*/) -> void {
  NotBuiltYet("FaceAnimator::AnimationRelay::LoopingUpdate");
}
auto FaceAnimator::Tick() -> void { NotBuiltYet("FaceAnimator::Tick"); }
auto FaceAnimator::IsOwnerSick() const -> bool { NotBuiltYet("FaceAnimator::IsOwnerSick"); }
auto FaceAnimator::AssignFeatureConfig(Ref<CEXConfig> /*config*/) -> void {
  NotBuiltYet("FaceAnimator::AssignFeatureConfig");
}
auto FaceAnimator::AssignSpecialFeature(Feature& /*feature*/, const CEXConfig::BaseFeatureConfig& /*config*/) -> void {
  NotBuiltYet("FaceAnimator::AssignSpecialFeature");
}
auto FaceAnimator::AssignBaseUniqueFeature(Ref<MeshAnimator> /*animator*/, CharacterExpression /*frame*/) -> void {
  NotBuiltYet("FaceAnimator::AssignBaseUniqueFeature");
}
auto FaceAnimator::ClearAllAnimationRelays() -> void { NotBuiltYet("FaceAnimator::ClearAllAnimationRelays"); }
auto FaceAnimator::ClearParticles() -> void { NotBuiltYet("FaceAnimator::ClearParticles"); }
auto FaceAnimator::AddParticles(Ref<Node> /*effect*/, bool /*useVudizUp*/) -> void {
  NotBuiltYet("FaceAnimator::AddParticles");
}
