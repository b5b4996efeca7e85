#pragma once

#include "characters/HairManager.h"
#include "frame/LoadingManager.h"
#include "objects/ComponentContainer.h"

class Character;
class Item;
class StartScreenHorses;
class VudizSurface;
namespace engine {
class ParticleSystem;
}

/// The start screen's street parade: characters borrowed from the character pool walk from the start to the end,
/// carry props, now and then change clothes or hair in a puff, and catch a cold. It keeps every start-screen
/// character, also those that the animal and vehicle members borrow, and gives them all back to the pool.
class StartScreenCharacters : public Behaviour {
 public:
  /// Who one character is and what it wears, as template and bundle paths.
  struct StartScreenCharacterStrings {
    std::string Character;
    std::string Hat, Mask;
    List<std::string> AdditionalMasks;
    std::string Clothes;
    std::string RightHandItem, LeftHandItem;
  };

  static constexpr float kLookChangeMargin = 4;  ///< Units from either end within which nobody changes.

  List<Ref<::Character>> Characters;  ///< In random order.
  List<Ref<Node>> Shadows;            ///< Parallel to `Characters`, for walkers only.
  bool Swimming = false;
  List<StartScreenCharacterStrings> CharacterStrings;
  List<std::string> reservedCharacters;  ///< Object names of those that only ride the skateboards.
  List<std::string> clothesStrings;
  List<Ref<Node>> clothes;  ///< Loaded, not instantiated.
  List<std::string> PropStrings;
  bool InfectPeople = false;
  List<Ref<Item>> props;
  int propIndex = 0;
  Ref<StartScreenHorses> startScreenHorses;
  List<Ref<::Character>> waitingList, reservedWaitingList;
  Ref<Node> StartPosition, EndPosition;
  float timer = 0;
  float timeUntilNextCharacter = 3;  ///< Seconds.
  bool changeClothes = true;         ///< The next look change is of clothes, else of hair.
  Ref<::Character> lastCharacter;
  List<Ref<::Character>> visibleCharacters;
  List<Ref<::Character>> charactersToPutBack;
  Ref<Node> shadowParent;
  float PoofVolume = 0;  ///< Of the sound with which a character changes its look.
  Ref<ParticleSystem> PoofParticles;
  Ref<ParticleSystem> spawnedParticles;
  bool UpdateClothing = true;
  Ref<Node> ShadowTemplate;
  Ref<VudizSurface> WaterCollider;
  bool SimulateDragging = false;
  Vec3 Offset;
  float DistanceBetweenCharacters = 3.8f;                                 ///< Units.
  float TimeUntilNextCharacterMin = 2.5f, TimeUntilNextCharacterMax = 3;  ///< Seconds.
  bool Started = false;
  bool PropsOnRandomCharacters = false;
  int propsPlacedInInterval = 0;

  /// Gives every character back to the character pool, and the tractor's driver too.
  void ReturnCharacters();
  /// Readies the character and clothes pools, which a location's loading readies elsewhere.
  static void LoadPools();
  /// Gives one back as the pool gave it: last played with when it was before, and with its own look when `restyled`.
  static void ReturnToPool(Ref<::Character> character, double playedAt, bool restyled);

  // For the animal and vehicle members. The getters give none when nobody waits.
  Ref<::Character> GetCharacterFromWaitingList();
  /// Anyone waiting but a baby, who cannot push a gurney.
  Ref<::Character> GetPusherFromWaitingList();
  void PutBackInWaitingList(Ref<::Character> character);
  Ref<::Character> GetCharacterFromReservedWaitingList();
  void PutBackInReservedWaitingList(Ref<::Character> character);
  void SetShadowActive(Ref<::Character> character, bool active);
  void SetUpStartScreenCharacterValues(Ref<::Character> character, const StartScreenCharacterStrings& strings);
  void AttachStartScreenCharacterItems(const StartScreenCharacterStrings& strings, Ref<::Character> character);
  /// A character that another member moves, which the walkers' arrivals must leave alone.
  void SetEscorted(Ref<::Character> character, bool escorted);

  void UpdateHairAndClothes();
  /// A haircut of the style, among the first `limit`, that is cut for a baby or for the others; none when none is.
  static std::optional<int> HaircutFor(bool baby, HairManager::Style style, int limit);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void LateTick() override;

 private:
  void FixUpSceneItems();
  void SetupProps();
  void SetupCharacters();
  void PopulateLineup();
  void SpawnTick();
  Ref<::Character> ReturnArrivals();
  void StartCharacter(Ref<::Character> character);
  Routine StartCharacterAfterDelay(float delay, Ref<::Character> character);
  void GiveCharacterProp(Ref<::Character> character);
  void TakeAwayPropFromCharacter(Ref<::Character> character);
  void UpdateShadows();
  void DoSimulateDragging();
  List<Ref<::Character>> LookChangeCandidates(bool clothesChange) const;
  void ChangeClothesOf(Ref<::Character> character);
  void ChangeHairOf(Ref<::Character> character);
  void PlayPoof(Vec3 at);
  void PlayPoofSound() const;
  void InfectMaybe(Ref<::Character> character);
  Routine PlayDelayed();
  Routine SortHack(Ref<::Character> character);
  Routine UpdateWaterThingsDelayed(Ref<::Character> character);
  void InstantiateAndAttachItem(const std::string& path, Ref<Node> spot);
  void DeferredPutBackInWaitingList();
  bool HasWalkingStreet() const;

  void OnLeavingScene(Shared<LoadingManager::LoadArgs> args);

  List<Ref<::Character>> escorted_;
  List<Ref<::Character>> restyled_;           ///< Those whose clothes or hair changed.
  Table<Ref<::Character>, double> playedAt_;  ///< When each was last played with, before the parade.
  bool returned_ = false;
};
