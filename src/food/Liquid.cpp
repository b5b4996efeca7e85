// Partly built: the bodies that throw are not written yet, and until then some fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/Liquid.h"

#include "persistence/Persist.h"

// Items save these parts with them, so saves are written and read already.
PERSIST(Liquid::SerializableLiquid, void, SerializableLiquid, CombineID, ContainsScience, LiquidAmountClear,
        LiquidAmountSmoke, LiquidAmountFizz, LiquidAmountFoam, LiquidAmountIce, ColorR, ColorG, ColorB, ColorA);

auto Liquid::SerializableLiquid::Save(const Liquid& /*liquid*/) -> void {
  NotBuiltYet("Liquid::SerializableLiquid::Save");
}
auto Liquid::SerializableLiquid::Load(Liquid& /*liquid*/) const -> void {
  NotBuiltYet("Liquid::SerializableLiquid::Load");
}
auto Liquid::OnFirstFrame() -> void { NotBuiltYet("Liquid::OnFirstFrame"); }
auto Liquid::OwnerLiquidHolder() const -> Ref<LiquidContainer> { NotBuiltYet("Liquid::OwnerLiquidHolder"); }
auto Liquid::IsEqualTo(const Liquid& /*liquid*/) const -> bool { NotBuiltYet("Liquid::IsEqualTo"); }
auto Liquid::Add(Liquid& /*liquid*/) -> void { NotBuiltYet("Liquid::Add"); }
auto Liquid::Clear() -> void { NotBuiltYet("Liquid::Clear"); }
auto Liquid::Randomize() -> void { NotBuiltYet("Liquid::Randomize"); }
auto Liquid::RandomizeWithColor(Color /*specificColor*/) -> void { NotBuiltYet("Liquid::RandomizeWithColor"); }
auto Liquid::SelectColor(const Liquid& /*sourceLiquid*/) -> Color { NotBuiltYet("Liquid::SelectColor"); }
auto Liquid::React() -> void { NotBuiltYet("Liquid::React"); }
auto Liquid::UpdateAllParticles() -> void { NotBuiltYet("Liquid::UpdateAllParticles"); }
auto Liquid::AmountOf(ParticleType /*type*/) const -> int { NotBuiltYet("Liquid::AmountOf"); }
auto Liquid::MixColor(Color /*color*/) -> void { NotBuiltYet("Liquid::MixColor"); }
auto Liquid::CountColor(Color /*color*/) -> void { NotBuiltYet("Liquid::CountColor"); }
auto Liquid::UpdateBoilTime() -> void { NotBuiltYet("Liquid::UpdateBoilTime"); }
auto Liquid::CreateParticles(const LiquidContainer& /*holder*/) -> void { NotBuiltYet("Liquid::CreateParticles"); }
auto Liquid::SpawnParticles(Ref<ParticleSystem> /*original*/, float /*z*/) const -> Ref<ParticleSystem> {
  NotBuiltYet("Liquid::SpawnParticles");
}
auto Liquid::UpdateParticles(Ref<ParticleSystem> /*particles*/, Ref<ParticleSystem> /*unTouched*/,
                             ParticleType /*type*/) const -> void {
  NotBuiltYet("Liquid::UpdateParticles");
}
auto Liquid::_React() -> Routine { NotBuiltYet("Liquid::_React"); }
auto Liquid::StartReactionEffects() -> float { NotBuiltYet("Liquid::StartReactionEffects"); }
auto Liquid::Erupt(Ref<ParticleSystem> /*reaction*/, ParticleType /*type*/, Ref<SoundClip> /*sound*/) const -> float {
  NotBuiltYet("Liquid::Erupt");
}

void Liquid::OnCreate(Ref<ComponentContainer> container) {
  owner_ = container;
  KeloComponent::OnCreate(container);
}
