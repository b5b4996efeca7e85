// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HealthComponent.h"

auto HealthComponent::SerializableHealthComponent::Save(const HealthComponent& /*health*/) -> void {
  NotBuiltYet("HealthComponent::SerializableHealthComponent::Save");
}
auto HealthComponent::SerializableHealthComponent::Load(HealthComponent& /*health*/) const -> void {
  NotBuiltYet("HealthComponent::SerializableHealthComponent::Load");
}
auto HealthComponent::GetRandomOrdinaryDisease() -> Tag { NotBuiltYet("HealthComponent::GetRandomOrdinaryDisease"); }
auto HealthComponent::IsDisease(Tag /*tag*/) -> bool { NotBuiltYet("HealthComponent::IsDisease"); }
auto HealthComponent::IsCure(Tag /*tag*/) -> bool { NotBuiltYet("HealthComponent::IsCure"); }
auto HealthComponent::AnyIsDisease(Ref<Vimo::TagBehaviour> /*tags*/) -> bool {
  NotBuiltYet("HealthComponent::AnyIsDisease");
}
auto HealthComponent::CureTagMatchesDiseaseTag(Tag /*cure*/, Tag /*disease*/) -> bool {
  NotBuiltYet("HealthComponent::CureTagMatchesDiseaseTag");
}
auto HealthComponent::OnCreate(Ref<ComponentContainer> /*container*/) -> void {
  NotBuiltYet("HealthComponent::OnCreate");
}
auto HealthComponent::LateTick() -> void { NotBuiltYet("HealthComponent::LateTick"); }
auto HealthComponent::AddHealthState(Tag /*tag*/, bool /*silently*/) -> void {
  NotBuiltYet("HealthComponent::AddHealthState");
}
auto HealthComponent::ApplyDisease(Tag /*tag*/, bool /*silently*/) -> void {
  NotBuiltYet("HealthComponent::ApplyDisease");
}
auto HealthComponent::ApplyCure(Tag /*tag*/, bool /*silently*/) -> void { NotBuiltYet("HealthComponent::ApplyCure"); }
auto HealthComponent::TryAddingFoodEffects(Tag /*tag*/, float /*cureTime*/, bool /*silently*/) -> void {
  NotBuiltYet("HealthComponent::TryAddingFoodEffects");
}
auto HealthComponent::SetupCharacterSpecifics() -> void { NotBuiltYet("HealthComponent::SetupCharacterSpecifics"); }
auto HealthComponent::ResetCharacterChanges() -> void { NotBuiltYet("HealthComponent::ResetCharacterChanges"); }
auto HealthComponent::LoadDiseases() -> void { NotBuiltYet("HealthComponent::LoadDiseases"); }
auto HealthComponent::GetBodyPart(BodyParts /*part*/) const -> Ref<Node> {
  NotBuiltYet("HealthComponent::GetBodyPart");
}
auto HealthComponent::GetBodyPartPosition(BodyParts /*part*/) const -> Vec3 {
  NotBuiltYet("HealthComponent::GetBodyPartPosition");
}
auto HealthComponent::AllDiseases() -> const List<Disease>& { NotBuiltYet("HealthComponent::AllDiseases"); }
auto HealthComponent::Face() const -> Ref<FaceAnimator> { NotBuiltYet("HealthComponent::Face"); }
auto HealthComponent::SetBodyColor(Color /*color*/) const -> void { NotBuiltYet("HealthComponent::SetBodyColor"); }
auto HealthComponent::SetBodyFloat(float /*value*/) const -> void { NotBuiltYet("HealthComponent::SetBodyFloat"); }
auto HealthComponent::UpdateCurrentDiseaseColor() -> void { NotBuiltYet("HealthComponent::UpdateCurrentDiseaseColor"); }
auto HealthComponent::SpawnParticles(Disease& /*disease*/) const -> void {
  NotBuiltYet("HealthComponent::SpawnParticles");
}
auto HealthComponent::RemoveCuredDiseases() -> bool { NotBuiltYet("HealthComponent::RemoveCuredDiseases"); }
auto HealthComponent::Recover() -> void { NotBuiltYet("HealthComponent::Recover"); }
auto HealthComponent::Slope() -> void { NotBuiltYet("HealthComponent::Slope"); }
auto HealthComponent::TrembleHead() const -> void { NotBuiltYet("HealthComponent::TrembleHead"); }
