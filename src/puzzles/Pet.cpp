// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "puzzles/Pet.h"

auto Pet::OnCreate() -> void { NotBuiltYet("Pet::OnCreate"); }
auto Pet::OnActivate() -> void { NotBuiltYet("Pet::OnActivate"); }
auto Pet::OnFirstFrame() -> void { NotBuiltYet("Pet::OnFirstFrame"); }
auto Pet::ManagedTick() -> void { NotBuiltYet("Pet::ManagedTick"); }
auto Pet::ManagedLateTick() -> void { NotBuiltYet("Pet::ManagedLateTick"); }
auto Pet::OnDeactivate() -> void { NotBuiltYet("Pet::OnDeactivate"); }
auto Pet::ConstructSerializableObject() -> Shared<SerializableInternalCC> {
  NotBuiltYet("Pet::ConstructSerializableObject");
}
auto Pet::OnPick(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("Pet::OnPick"); }
auto Pet::OnRelease(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("Pet::OnRelease"); }
auto Pet::MiddleOnRelease(const VTouch& /*touch*/) -> bool { NotBuiltYet("Pet::MiddleOnRelease"); }
auto Pet::GetBedPos(Ref<Collider> /*collider*/, Vec2 /*point*/, DirectionX /*bedDirection*/) -> Vec2 {
  NotBuiltYet("Pet::GetBedPos");
}
auto Pet::BedReact(DirectionX /*bedDirection*/, bool /*animateFace*/, bool /*rotate*/, bool /*animateArms*/,
                   bool /*playSoundAndParticles*/) -> void {
  NotBuiltYet("Pet::BedReact");
}
auto Pet::WakeUp() -> void { NotBuiltYet("Pet::WakeUp"); }
auto Pet::SitReact(Ref<Node> /*seat*/) -> void { NotBuiltYet("Pet::SitReact"); }
auto Pet::SetupForStartScreen() -> void { NotBuiltYet("Pet::SetupForStartScreen"); }
auto Pet::TrySetupBodySVGS() -> void { NotBuiltYet("Pet::TrySetupBodySVGS"); }
auto Pet::SetBodyShaderColor(Color /*color*/, SkinHelper::ColorTypeEnum /*colorType*/) -> void {
  NotBuiltYet("Pet::SetBodyShaderColor");
}
auto Pet::SetBodyShaderFloat(SkinHelper::ColorTypeEnum /*colorType*/, SkinHelper::FloatPurposeEnum /*purpose*/,
                             float /*value*/) -> void {
  NotBuiltYet("Pet::SetBodyShaderFloat");
}
auto Pet::SetBodyShaderTexture(SkinHelper::ColorTypeEnum /*colorType*/, Ref<Texture> /*texture*/) -> void {
  NotBuiltYet("Pet::SetBodyShaderTexture");
}
auto Pet::PlayToiletSound() -> void { NotBuiltYet("Pet::PlayToiletSound"); }
auto Pet::StartSnoring() -> void { NotBuiltYet("Pet::StartSnoring"); }
auto Pet::StopSnoring() -> void { NotBuiltYet("Pet::StopSnoring"); }
auto Pet::ShowDream(bool /*shown*/) -> void { NotBuiltYet("Pet::ShowDream"); }
auto Pet::SerializablePet::Clone(Record /*target*/) const -> Record { NotBuiltYet("Pet::SerializablePet::Clone"); }
auto Pet::SerializablePet::Save() -> void { NotBuiltYet("Pet::SerializablePet::Save"); }
auto Pet::SerializablePet::Load() -> void { NotBuiltYet("Pet::SerializablePet::Load"); }
