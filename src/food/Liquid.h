#pragma once

#include "food/Combineable.h"
#include "objects/Tag.h"

class LiquidContainer;
namespace engine {
class ParticleSystem;
class SoundClip;
}  // namespace engine

/// A body of liquid: what a cup holds, a tap gives or a pond is made of. Its amounts decide what rises from it, how
/// soon it boils, and how it then reacts.
class Liquid : public KeloComponent {
 public:
  enum class ParticleType { Smoke, Fizz, Foam, Ice };

  struct SerializableLiquid {
    Combineable::CombineIDEnum CombineID = Combineable::CombineIDEnum::None;
    bool ContainsScience = false;
    int LiquidAmountClear = 0, LiquidAmountSmoke = 0, LiquidAmountFizz = 0, LiquidAmountFoam = 0, LiquidAmountIce = 0;
    uint8_t ColorR = 0, ColorG = 0, ColorB = 0, ColorA = 0;

    void Save(const Liquid& liquid);
    void Load(Liquid& liquid) const;
  };

  static constexpr float kPlainBoilTime = 3;  ///< Seconds.
  /// Colours nearer than this, in the sum of their squared channel differences, count as one.
  static constexpr float kSameColorEpsilon = 9.99999944e-11f;

  static bool SameColor(Color a, Color b);

  bool ContainsScience = false;  ///< It reacts chemically when it has boiled.
  bool GoCrazy = false;          ///< Every pour from it is a new random mix.
  Color LiquidColor;
  List<Color> ExtraColors;  ///< Each pour from it has one of these, or the main colour.
  Combineable::CombineIDEnum CombineID = Combineable::CombineIDEnum::None;
  int ClearAmount = 0, SmokeAmount = 0, FizzAmount = 0, FoamAmount = 0, IceAmount = 0;
  List<Tag> LiquidTags;  ///< Their effects befall whoever drinks it.

  Ref<Node> ParticleTransform;  ///< By default the owner.
  float ParticleWidth = 1;
  bool UseParticleColorOverride = false;
  Color ParticleColorOverride;

  float BoilTime = kPlainBoilTime;
  bool isReacting = false;
  /// Its own copies of the `LiquidManager`'s templates.
  Ref<ParticleSystem> SmokeParticles, FizzParticles, FoamParticles, IceParticles;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame();
  void OnDestroyed() { reactRoutine_ = {}; }

  /// Empty for a liquid that no container holds.
  Ref<LiquidContainer> OwnerLiquidHolder() const;
  int AllAmount() const { return ClearAmount + SmokeAmount + FizzAmount + FoamAmount + IceAmount; }
  /// In colour and amounts.
  bool IsEqualTo(const Liquid& liquid) const;
  /// So much has been mixed that it tastes bad.
  bool IsShittyBlend() const { return AllAmount() > 3; }

  /// Mixes `liquid` in. That loses nothing, and changes only if it is `GoCrazy`.
  void Add(Liquid& liquid);
  void Clear();
  void Randomize();
  void RandomizeWithColor(Color specificColor);
  /// The colour of one pour from `sourceLiquid`.
  static Color SelectColor(const Liquid& sourceLiquid);
  /// Ends a boil: the liquid fades or erupts, and its container is emptied.
  void React();
  void UpdateAllParticles();

 private:
  int AmountOf(ParticleType type) const;
  void MixColor(Color color);
  void CountColor(Color color);
  void UpdateBoilTime();

  void CreateParticles(const LiquidContainer& holder);
  Ref<ParticleSystem> SpawnParticles(Ref<ParticleSystem> original, float z) const;
  void UpdateParticles(Ref<ParticleSystem> particles, Ref<ParticleSystem> unTouched, ParticleType type) const;
  static void TransferSettings(ParticleSystem& to, const ParticleSystem& from);
  static void ChangeSettings(ParticleSystem& pSys, float mod);

  Routine _React();
  float StartReactionEffects();
  float Erupt(Ref<ParticleSystem> reaction, ParticleType type, Ref<SoundClip> sound) const;

  Ref<ComponentContainer> owner_;
  /// Of the colours poured in since it was last cleared. A tap adds one in every frame.
  glm::dvec4 addedColorSum_{0};
  int64_t addedColorCount_ = 0;
  Routine reactRoutine_;
};
