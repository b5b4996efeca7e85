#pragma once

#include "behaviours/Blinking.h"
#include "characters/HealthComponent.h"
#include "characters/SkinHelper.h"
#include "characters/Walking.h"
#include "objects/DirtComponent.h"
#include "objects/Item.h"
#include "presentation/sound/PlayRandomClip.h"

class BodyPartsCache;
class FaceAnimator;
class Mouth;

/// An animal: an item that has a face, eats, sleeps, and gets ill and muddy.
class Pet : public Item {
 public:
  class SerializablePet;

  Blinking BlinkBehaviour;
  Ref<::FaceAnimator> FaceAnimator;
  DirtComponent Dirtiness;
  Ref<ParticleSystem> SleepParticles;  ///< A template.
  Ref<Node> SleepBubble;               ///< Shows a dream, now and then.
  Ref<Node> MouthTransform;            ///< Where the snores come from; by default its origin.
  float SleepRotation = 0;             ///< Degrees, in bed.
  PlayRandomClip Voice;                ///< What it says at a tap.

  Walking WalkingComponent;
  HealthComponent Health;
  Ref<Mouth> MyMouth;
  Ref<BodyPartsCache> BodyParts;
  SkinHelper::Meshes BodySVGs;  ///< See `TrySetupBodySVGS`.
  bool SittingOnToilet = false;
  float SwimSpeed = 0;  ///< Across the start screen.

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void ManagedLateTick() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void OnPick(const VTouch& touch, bool inside) override;
  void OnRelease(const VTouch& touch, bool inside) override;
  bool MiddleOnRelease(const VTouch& touch) override;

  Vec2 GetBedPos(Ref<Collider> collider, Vec2 point, DirectionX bedDirection) override;
  /// Puts it to sleep.
  void BedReact(DirectionX bedDirection, bool animateFace, bool rotate, bool animateArms,
                bool playSoundAndParticles) override;
  void WakeUp();
  /// It has been put into the container on `seat`.
  void SitReact(Ref<Node> seat);
  void SetupForStartScreen();

  /// Collects `BodySVGs`, the first time.
  void TrySetupBodySVGS();
  void SetBodyShaderColor(Color color, SkinHelper::ColorTypeEnum colorType);
  void SetBodyShaderFloat(SkinHelper::ColorTypeEnum colorType, SkinHelper::FloatPurposeEnum purpose, float value);
  void SetBodyShaderTexture(SkinHelper::ColorTypeEnum colorType, Ref<Texture> texture);

 private:
  void PlayToiletSound();
  void StartSnoring();
  void StopSnoring();
  void ShowDream(bool shown);

  SkinHelper skinHelper_;
  bool hasSetupBodySVGs_ = false;
  Ref<ParticleSystem> spawnedParticles_;
  Ref<AudioParams> sleepAP_;
};

class Pet::SerializablePet : public Item::SerializableItem {
 public:
  HealthComponent::SerializableHealthComponent serializableHealthComponent;
  DirtComponent::SerializableDirtComponent serializableDirtComponent;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
