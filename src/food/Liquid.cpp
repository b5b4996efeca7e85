/*
 * Mixes poured liquids into one body with a mean colour and summed amounts, shows the amounts as
 * particles, and runs the reaction that ends a boil. Add changes the mix, then works out the boil
 * time and the particles from the new totals. React starts a routine on the LiquidManager that
 * erupts or fades the liquid and then has the holder empty itself, which comes back here through
 * Clear. The isReacting flag ties the two together: a reacting liquid can't be poured from, and
 * pouring into one cancels its reaction first.
 */
#include "food/Liquid.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "food/LiquidContainer.h"
#include "food/LiquidHolderSimple.h"
#include "food/LiquidManager.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "objects/Item.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"
#include "puzzles/CropGrower.h"

DESCRIBE_ENUM(Liquid::ParticleType, Smoke, Fizz, Foam, Ice);
DESCRIBE(Liquid, KeloComponent, ContainsScience, GoCrazy, LiquidColor, ExtraColors, CombineID, ClearAmount, SmokeAmount,
         FizzAmount, FoamAmount, IceAmount, LiquidTags, ParticleTransform, ParticleWidth, UseParticleColorOverride,
         ParticleColorOverride);
PERSIST(Liquid::SerializableLiquid, void, SerializableLiquid, CombineID, ContainsScience, LiquidAmountClear,
        LiquidAmountSmoke, LiquidAmountFizz, LiquidAmountFoam, LiquidAmountIce, ColorR, ColorG, ColorB, ColorA);

namespace {

constexpr float kPlainReactTime = 0.5f;  ///< Seconds that a liquid without an eruption fades.
constexpr float kFadeStep = 0.05f;       ///< Seconds.
constexpr float kIceBelowMesh = 0.075f;
constexpr float kReactionZ = -1;
constexpr float kMaxUnitsPerBoost = 5;  ///< An ingredient at this amount doubles its particles.

constexpr float kReactionMaxDistance = 60, kReactionMinDistance = 3, kReactionSpread = 113;

// Clamped first, because converting a float that doesn't fit a byte is undefined in C++. The
// fraction is cut off: 0.5 gives 127, which Load turns into about 0.498.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255); }

}  // namespace

// Compares the square of the distance, so the limit of about 1e-10 means a distance of about
// 0.00001. A step of 1/255 in one channel already makes a different colour.
bool Liquid::SameColor(Color a, Color b) {
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kSameColorEpsilon;
}

void Liquid::OnCreate(Ref<ComponentContainer> container) {
  owner_ = container;
  KeloComponent::OnCreate(container);
}

Ref<LiquidContainer> Liquid::OwnerLiquidHolder() const {
  if (!owner_) {
    Log::Error("Liquid's owner is null and this may be end of Vimo as we know it- oh god!");
    return {};
  }
  if (const auto item = owner_.As<Item>()) return &item->LiquidHolder;
  if (const auto grower = owner_.As<CropGrower>()) return &grower->LiquidHolder;
  if (const auto basin = owner_.As<LiquidHolderSimple>()) return &basin->LiquidHolder;
  return {};
}

int Liquid::AmountOf(ParticleType type) const {
  switch (type) {
    case ParticleType::Smoke: return SmokeAmount;
    case ParticleType::Fizz: return FizzAmount;
    case ParticleType::Foam: return FoamAmount;
    case ParticleType::Ice: return IceAmount;
  }
  return 0;
}

bool Liquid::IsEqualTo(const Liquid& liquid) const {
  return SameColor(LiquidColor, liquid.LiquidColor) && ClearAmount == liquid.ClearAmount &&
         SmokeAmount == liquid.SmokeAmount && FizzAmount == liquid.FizzAmount && FoamAmount == liquid.FoamAmount &&
         IceAmount == liquid.IceAmount;
}

// Mixing.

void Liquid::Add(Liquid& liquid) {
  if (liquid.isReacting) return;
  if (const auto holder = OwnerLiquidHolder(); holder && holder->Unfillable) return;
  // New liquid stops a running reaction and starts from nothing, or the faded alpha of the old
  // contents would go into the mix. Without the stop, the routine would go on to empty the fresh
  // fill.
  if (isReacting && reactRoutine_) {
    if (const auto manager = LiquidManager::Instance()) manager->StopCountedRoutineByEnumerator(reactRoutine_);
    isReacting = false;
    Clear();
  }
  // With clear liquid inside, the ID lasts only while each newcomer brings the same one; one that
  // differs turns it into None.
  if (ClearAmount == 0) {
    CombineID = liquid.CombineID;
  } else if (CombineID != liquid.CombineID) {
    CombineID = Combineable::CombineIDEnum::None;
  }
  if (liquid.ContainsScience) ContainsScience = true;

  // A random source gets its new colour and amounts here and skips the comparison, so each pour
  // from it is mixed in.
  if (liquid.GoCrazy) {
    liquid.Randomize();
  } else if (IsEqualTo(liquid)) {
    return;  // A tap does not fill what already holds its liquid.
  }
  const Color mainColor = liquid.LiquidColor;
  if (!liquid.ExtraColors.Empty()) liquid.LiquidColor = SelectColor(liquid);
  MixColor(liquid.LiquidColor);
  liquid.LiquidColor = mainColor;

  ClearAmount += liquid.ClearAmount;
  SmokeAmount += liquid.SmokeAmount;
  FizzAmount += liquid.FizzAmount;
  FoamAmount += liquid.FoamAmount;
  IceAmount += liquid.IceAmount;
  UpdateBoilTime();
  UpdateAllParticles();
  for (Tag tag : liquid.LiquidTags) {
    if (!LiquidTags.Contains(tag)) LiquidTags.Add(tag);
  }
}

void Liquid::CountColor(Color color) {
  addedColorSum_ += glm::dvec4(color.r, color.g, color.b, color.a);
  ++addedColorCount_;
}

// The mean is taken over all colours counted since the last Clear, not over the current colour and
// the new one. Red, then blue gives (0.5, 0, 0.5); another blue gives about (0.33, 0, 0.67), where
// halving each time would give (0.25, 0, 0.75).
void Liquid::MixColor(Color color) {
  CountColor(color);
  if (SameColor(LiquidColor, color)) return;  // Counted all the same: it weighs more in later means.
  if (LiquidColor == Color::Clear()) {
    LiquidColor = color;
    return;
  }
  const glm::dvec4 mean = addedColorSum_ / static_cast<double>(addedColorCount_);
  LiquidColor = Color(static_cast<float>(mean.r), static_cast<float>(mean.g), static_cast<float>(mean.b),
                      static_cast<float>(mean.a));
}

// The draw starts at -1, which stands for the main colour, so two extra colours make three
// outcomes. The upper bound has to be excluded from the draw, or the index could run past the end
// of the list.
Color Liquid::SelectColor(const Liquid& sourceLiquid) {
  const int choice = Random::Int(-1, sourceLiquid.ExtraColors.Count());
  return choice < 0 ? sourceLiquid.LiquidColor : sourceLiquid.ExtraColors[choice];
}

// The larger the share of smoke, the sooner it boils, but never in under a second. With 1 smoke in
// a total of 4 it takes 3 * 3 / 4 = 2.25 seconds; with 3 in 4 the result of 0.75 is raised to 1.
void Liquid::UpdateBoilTime() {
  BoilTime = kPlainBoilTime;
  if (SmokeAmount < 1) return;
  const float total = static_cast<float>(AllAmount());
  BoilTime = std::max(1.f, kPlainBoilTime * (total - static_cast<float>(SmokeAmount)) / total);
}

void Liquid::Clear() {
  ContainsScience = false;
  LiquidColor = Color::Clear();
  // The sums go with the colour, or the old colours would still weigh in the next mix.
  addedColorSum_ = glm::dvec4(0);
  addedColorCount_ = 0;
  ClearAmount = SmokeAmount = FizzAmount = FoamAmount = IceAmount = 0;
  for (const auto& particles : {SmokeParticles, FizzParticles}) {
    if (particles) particles->Stop();
  }
  for (const auto& particles : {FoamParticles, IceParticles}) {
    if (!particles) continue;
    particles->Stop();
    particles->Clear();
  }
  CombineID = Combineable::CombineIDEnum::None;
  LiquidTags.Clear();
}

void Liquid::Randomize() { RandomizeWithColor(Color(Random::Value(), Random::Value(), Random::Value())); }

void Liquid::RandomizeWithColor(Color specificColor) {
  LiquidColor = Color(specificColor.r, specificColor.g, specificColor.b, Random::Float(0.75f, 1));
  for (int* amount : {&ClearAmount, &SmokeAmount, &FizzAmount, &FoamAmount, &IceAmount}) *amount = Random::Int(0, 5);
  if (AllAmount() == 0) ClearAmount = 1;
}

// Particles.

void Liquid::OnFirstFrame() {
  if (!ParticleTransform) {
    ParticleTransform = MyTransform;
  } else if (ParticleTransform != MyTransform) {
    ParticleTransform->SetLocalScale({ParticleWidth, 1, 1});
  }
  const auto holder = OwnerLiquidHolder();
  if (holder && holder->ShowParticles) CreateParticles(*holder);
  if (isReacting) {
    if (holder) holder->Empty(/*despiteInfinite=*/true);
  } else if (holder && holder->Filled()) {
    // Without this, blue poured onto a red filling would give plain blue, as the sums would hold
    // only the one colour.
    CountColor(LiquidColor);  // A full container's first colour counts in later means.
    UpdateBoilTime();
    UpdateAllParticles();
  }
}

void Liquid::CreateParticles(const LiquidContainer& holder) {
  const auto manager = LiquidManager::Instance();
  if (!manager || !ParticleTransform) return;
  SmokeParticles = SpawnParticles(manager->SmokeParticles, 0);
  FizzParticles = SpawnParticles(manager->FizzParticles, 0);
  FoamParticles = SpawnParticles(manager->FoamParticles, 0);
  // The ice is placed by the liquid's surface: its world position is brought into the space of the
  // particle node, and 0.075 is taken off the z. Without a mesh or sprite the world origin serves
  // instead.
  Ref<Node> surface;
  if (holder.MeshComponent) {
    surface = holder.MeshComponent->transform();
  } else if (holder.SpriteRend) {
    surface = holder.SpriteRend->transform();
  }
  const Vec3 surfaceOrigin = surface ? surface->Position() : Vec3(0);
  IceParticles =
      SpawnParticles(manager->IceParticles, ParticleTransform->InverseTransformPoint(surfaceOrigin).z - kIceBelowMesh);
  if (const auto base = owner_ ? owner_->GetBaseObject() : Ref<ComponentContainer>()) base->DepthSorting.Sort();
}

Ref<ParticleSystem> Liquid::SpawnParticles(Ref<ParticleSystem> original, float z) const {
  if (!original) return {};
  const Ref<ParticleSystem> copy = Instantiate(original, ParticleTransform);
  copy->transform()->SetLocalPosition({0, 0, z});
  copy->transform()->SetLocalScale(Vec3(1));
  return copy;
}

void Liquid::UpdateAllParticles() {
  const auto manager = LiquidManager::Instance();
  if (!manager) return;
  UpdateParticles(SmokeParticles, manager->SmokeParticles, ParticleType::Smoke);
  UpdateParticles(FizzParticles, manager->FizzParticles, ParticleType::Fizz);
  UpdateParticles(FoamParticles, manager->FoamParticles, ParticleType::Foam);
  UpdateParticles(IceParticles, manager->IceParticles, ParticleType::Ice);
}

// Starts over from the template each time, since the factors multiply and would otherwise pile up
// from call to call. The first factor grows with the amount, the second is the ingredient's share:
// 2 units in a total of 4 give 1.4 * 0.5 = 0.7, and 5 units alone give 2.
void Liquid::UpdateParticles(Ref<ParticleSystem> particles, Ref<ParticleSystem> unTouched, ParticleType type) const {
  if (!particles || !unTouched) return;
  // One part liquid to two parts white: red (1, 0, 0) gives about (1, 0.67, 0.67).
  particles->StartColor = UseParticleColorOverride ? ParticleColorOverride : (LiquidColor + Color(2, 2, 2, 2)) / 3;
  TransferSettings(*particles, *unTouched);
  const float total = static_cast<float>(AllAmount());
  const float amount = static_cast<float>(AmountOf(type));
  float rest = total;
  const bool present = amount >= 1;
  if (present) {
    ChangeSettings(*particles, amount / kMaxUnitsPerBoost + 1);
    rest = total - amount;
  }
  // An absent ingredient gets a factor of 0 here, which the limits below then lift to their
  // minimum. A total of 0 skips this line, and with it a division by zero.
  if (rest > 0) ChangeSettings(*particles, 1 - rest / total);
  if (const auto manager = LiquidManager::Instance()) {
    const auto clamp = [](FloatRange& range, const LiquidManager::MinMax& limits) {
      range = Clamp(range.Max, limits.Min, limits.Max);
    };
    clamp(particles->RateOverTime, manager->EmissionFlux);
    particles->Gravity = Clamp(particles->Gravity, manager->GravityFlux.Min, manager->GravityFlux.Max);
    clamp(particles->StartSize, manager->SizeFlux);
    clamp(particles->Lifetime, manager->ViziFlux);
  }
  if (present) particles->Play();
}

void Liquid::TransferSettings(ParticleSystem& to, const ParticleSystem& from) {
  to.RateOverTime = from.RateOverTime;
  to.Gravity = from.Gravity;
  to.StartSize = from.StartSize;
  to.Lifetime = from.Lifetime;
}

void Liquid::ChangeSettings(ParticleSystem& pSys, float mod) {
  pSys.RateOverTime = pSys.RateOverTime.Max * mod;
  pSys.Gravity *= mod;
  pSys.StartSize = pSys.StartSize.Max * mod;
  pSys.Lifetime = pSys.Lifetime.Max * mod;
}

// Reacting.

void Liquid::React() {
  const auto manager = LiquidManager::Instance();
  if (!manager) return;
  // The handle is kept so that Add can stop the reaction.
  reactRoutine_ = _React();
  manager->StartCountedRoutine(reactRoutine_);
}

Routine Liquid::_React() {
  for (const auto& particles : {SmokeParticles, FizzParticles, FoamParticles, IceParticles}) {
    if (particles) particles->Stop();
  }
  const float start = Time::Now();
  // The effects read the amounts, so they have to start before the holder is emptied, which sets
  // the amounts to zero.
  const float duration = StartReactionEffects();
  isReacting = true;
  Ref<LiquidContainer> holder = OwnerLiquidHolder();
  if (!holder) {
    isReacting = false;
    co_return;
  }
  if (ContainsScience && FizzAmount == 0 && FoamAmount == 0 && ClearAmount == 0 && IceAmount == 0) {
    holder->Empty(/*despiteInfinite=*/true);  // Smoke goes up in one puff.
    isReacting = false;
    co_return;
  }
  // In a fade of 0.5 seconds the factors are about 0.9, 0.8 and 0.7, which take an alpha of 1 to
  // 0.9, 0.72 and 0.5. A step that ends late gives 0 and not a negative alpha. A duration of 0
  // doesn't enter the loop, so nothing is divided by it.
  while (Time::Now() < start + duration) {
    co_await Seconds{kFadeStep};
    if (!holder) {
      isReacting = false;
      co_return;
    }
    // The factor falls on the faded alpha again at each step, so the fade speeds up.
    LiquidColor.a *= std::max(0.f, start + duration - Time::Now()) / duration;
    holder->ColorLiquid(LiquidColor);
  }
  holder->Empty(/*despiteInfinite=*/true);
  isReacting = false;
}

// Returns how long the reaction lasts: half a second when nothing erupts, otherwise the longest of
// the eruptions, which start together.
float Liquid::StartReactionEffects() {
  if (!ContainsScience) return kPlainReactTime;
  const auto manager = LiquidManager::Instance();
  const auto general = ResourcePackageGeneral::Instance();
  float duration = 0;
  if (SmokeAmount >= 1) {
    for (const auto& particles : {SmokeParticles, FizzParticles, FoamParticles, IceParticles}) {
      if (particles) particles->Clear();
    }
    duration = std::max(duration, Erupt(manager->SmokeReaction, ParticleType::Smoke,
                                        general ? general->Sfx_ChemicalReactionExplosion : Ref<SoundClip>()));
  } else if (FizzAmount == 0 && FoamAmount == 0 && IceAmount == 0) {
    return kPlainReactTime;
  }
  if (FizzAmount >= 1) {
    duration = std::max(duration, Erupt(manager->FizzReaction, ParticleType::Fizz,
                                        general ? general->Sfx_ChemicalReactionFizzing : Ref<SoundClip>()));
  }
  if (FoamAmount >= 1) {
    duration = std::max(duration, Erupt(manager->FoamReaction, ParticleType::Foam,
                                        general ? general->Sfx_ChemicalReactionFoaming : Ref<SoundClip>()));
  }
  return duration;
}

float Liquid::Erupt(Ref<ParticleSystem> reaction, ParticleType type, Ref<SoundClip> sound) const {
  float duration = 0;
  if (reaction && ParticleTransform) {
    const Ref<ParticleSystem> copy = SpawnParticles(reaction, kReactionZ);
    UpdateParticles(copy, reaction, type);
    duration = copy->Duration;
  }
  if (sound) {
    // The smaller the ingredient's share, the higher the pitch. Alone it plays at 1; with 2 of 4
    // units the others' share is 0.5, and the pitch 1 + 0.5 * 1.5 * 1.5 = 2.125.
    const float total = static_cast<float>(AllAmount());
    const float share = total > 0 ? (total - static_cast<float>(AmountOf(type))) / total : 0;
    const float pitch = 1 + share * (1 + share) * (1 + share);
    AudioManager::Play(AudioParams::Create(sound, MyTransform, 1 / pitch, /*force2D=*/false, /*loop=*/false,
                                           /*delay=*/0, pitch, {}, kReactionMaxDistance, kReactionMinDistance,
                                           /*pan=*/0, /*dopplerLevel=*/0, kReactionSpread));
  }
  return duration;
}

// Saving.

void Liquid::SerializableLiquid::Save(const Liquid& liquid) {
  CombineID = liquid.CombineID;
  ContainsScience = liquid.ContainsScience;
  LiquidAmountClear = liquid.ClearAmount;
  LiquidAmountSmoke = liquid.SmokeAmount;
  LiquidAmountFizz = liquid.FizzAmount;
  LiquidAmountFoam = liquid.FoamAmount;
  LiquidAmountIce = liquid.IceAmount;
  ColorR = ToByte(liquid.LiquidColor.r);
  ColorG = ToByte(liquid.LiquidColor.g);
  ColorB = ToByte(liquid.LiquidColor.b);
  ColorA = ToByte(liquid.LiquidColor.a);
}

// The colour sums aren't stored; OnFirstFrame counts the colour of a filled vessel as the first
// one. The update at the end passes over particles that haven't been created yet.
void Liquid::SerializableLiquid::Load(Liquid& liquid) const {
  liquid.CombineID = CombineID;
  liquid.ContainsScience = ContainsScience;
  liquid.ClearAmount = LiquidAmountClear;
  liquid.SmokeAmount = LiquidAmountSmoke;
  liquid.FizzAmount = LiquidAmountFizz;
  liquid.FoamAmount = LiquidAmountFoam;
  liquid.IceAmount = LiquidAmountIce;
  liquid.LiquidColor = Color(ColorR / 255.f, ColorG / 255.f, ColorB / 255.f, ColorA / 255.f);
  liquid.UpdateAllParticles();
}
