#pragma once

#include "food/Liquid.h"
#include "graphics/GraphicsForward.h"

class SvgMeshInterface;
class AudioParams;
class Mouth;
class SvgMeshInterface;
struct VTouch;
namespace engine {
class SpriteRenderer;
}

/// The part that lets a cup, pot or planter hold a liquid. While it is carried it fills at taps, and tilts to pour
/// into mouths and other containers.
class LiquidContainer : public KeloComponent {
 public:
  struct SerializableLiquidContainer {
    Liquid::SerializableLiquid serializableLiquid;
    bool UnFillable = false;
    bool HasBeenDrunkFrom = false;

    void Save(const LiquidContainer& container);
    void Load(LiquidContainer& container) const;
  };

  // Seconds.
  static constexpr float TIME_TO_POUR = 0.75f;
  static constexpr float TIME_TO_DRINK = 0.75f;
  static constexpr float TIME_BETWEEN_FILLS = 1.5f;

  /// The active ones, in order of activation.
  static inline List<Ref<LiquidContainer>> LiquidContainers;

  bool Enabled = false;
  bool Infinite = false;  ///< Drinking and pouring take nothing from it.
  bool Unfillable = false;
  bool Drinkable = true;
  bool HasBeenDrunkFrom = false;  ///< It has been empty.
  bool CanFillOthers = false;
  bool ShowParticles = true;
  bool CanFish = false;
  float FillAngle = 45;  ///< Degrees that it tilts to pour.
  Ref<Node> FishedItemPosition, FishedItemParent;
  // Either shows the liquid, and takes its colour.
  Ref<SpriteRenderer> SpriteRend;
  Ref<SVGMeshComponent> MeshComponent;
  Ref<Node> DefaultLiquidAttachment;                    ///< Garnish, gone with the first content.
  Ref<CollisionArea> MouthDetectionArea;                ///< The opening.
  Ref<CollisionArea> PouringArea, PouringAreaMirrored;  ///< The spout; by default the opening.
  Liquid LiquidComponent;

  bool IsBoiling = false;                ///< From `Boil` until `StopBoil`, even when the liquid has boiled away.
  Ref<ParticleSystem> spawnedParticles;  ///< An effect of the content, which goes when that does.
  Ref<Item> fishedItem;

  Event<> OnFilled, OnEmpty;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  void OnFirstFrame();
  void OnDeactivate();
  void OnDestroyed();
  void OnHold();
  void OnMove();
  void OnRelease();

  bool Filled() const { return LiquidComponent.AllAmount() > 0; }
  void AddLiquid(Liquid& liquid, bool silently = false);
  void Empty(bool despiteInfinite = false);
  /// A dip in stocked water. A fishing jar catches a creature, or lets the one it has go.
  void FillAndFish(Liquid& liquid, const List<KeloTemplateReference>& fishableTemplateReferences);
  void Boil();
  void StopBoil();

  void ColorLiquid(Color color);
  void SetRendererEnabled(bool enabled);

 private:
  /// What the spout is over, and since when.
  template <class T>
  struct Aim {
    Ref<T> target;
    float since = 0;
    bool touching = false;  ///< Any target, in this hold step.
    bool isNew = false;     ///< The target was found in this hold step.

    void Note(Ref<T> candidate, bool touched);
    bool HasLasted(float seconds) const { return touching && target && Time::Now() - since >= seconds; }
  };

  void ReportSetUpFaults() const;
  void OnHeldInHand(const VTouch& touch, bool inside);
  void UpdateSVGMeshInterface();
  void Fill(Liquid& liquid, bool silently);
  bool StandsOnHeat() const;
  Routine BoilRoutine();

  void FindFishedItem();
  bool Catch(const KeloTemplateReference& creature);
  void KeepWaterForCreature();

  void CheckForDispensers();
  void CheckForMouths(Ref<CollisionArea> area);
  void CheckForLiquidContainers(Ref<CollisionArea> area);
  bool TryPour();
  void ResetRotations();
  void ResetAngle();
  float PouringAngle() const;
  void TurnTo(float angle, float seconds, bool inWorld);

  Ref<Item> itemOwner_;
  Ref<SvgMeshInterface> mySVGMeshInterface_;
  Ref<AudioParams> pouringAudioParams_;
  Aim<Mouth> mouth_;
  Aim<LiquidContainer> receiver_;
  float lastTimeFilled_ = 0;  ///< Or drunk from, or poured from.
  float resetAngle_ = 0;
  bool oldInfinite_ = false;  ///< As it was before a catch.
  Routine rotateRoutine_, boilRoutine_;
};
