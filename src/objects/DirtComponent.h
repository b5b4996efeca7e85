/*
 * Declares the mud state of a pet, the record that saves it and the calls that dirty, scrub and
 * clean it.
 */
#pragma once

#include <optional>

#include "objects/KeloComponent.h"

class Pet;
enum class CharacterExpression;

/// The part that makes a pet muddy.
class DirtComponent : public KeloComponent {
 public:
  struct SerializableDirtComponent {
    float progress = kClean;

    void Save(const DirtComponent& part);
    void Load(DirtComponent& part) const;
  };

  // Each part adds itself on activation and takes itself out on deactivation.
  static inline List<Ref<DirtComponent>> AllDirtComponents;

  float Offset = 0;  ///< Raises the mud texture.

  Ref<Pet> OwnerPet;
  float progress = 0;  ///< From clean, 0, to 1.
  // Follows progress in SetProgress: true while the amount is above 0.
  bool isDirty = false;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  void OnFirstFrame();
  void OnDeactivate();

  void MakeDirty(bool silently, float amount = 1);
  void MakeClean(bool silently);
  void Scrub(float amount);

 private:
  static constexpr float kClean = -1;

  void SetProgress(float amount);
  void UpdateMudTexture();
  void Celebrate();
  void React(CharacterExpression expression);
};
