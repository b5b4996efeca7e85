#pragma once

#include "characters/PooledCharacter.h"
#include "frame/CountedBehaviour.h"
#include "frame/QuickList.h"
#include "objects/ComponentContainer.h"

class Character;
class Item;

/// Owns the bodies of all characters for the whole run, and reshapes them into whoever is asked for. It also keeps
/// what characters held when they left, for when they come back.
class CharacterPool : public CountedBehaviour {
 public:
  using PooledCharacter = ::PooledCharacter;

  static constexpr int MAX_CHARACTER_AMOUNT = 36;
  static constexpr const char* DEFAULT_CHARACTER_NAME = "CharacterBlueprint";

  /// Those that stand in the location itself, not on the sidewalk.
  static inline List<Ref<Character>> CharactersAvailableForReplace;

  Ref<Character> CharacterBlueprint;
  Ref<::CharacterPoolCache> CharacterPoolCache;  ///< By default the baked one.

  Ref<Node> CharacterTransform, ItemTransform;  ///< The inactive holders of what is out of play.
  /// The records of those that gave up their bodies during this load, which must not spawn again.
  List<Shared<ComponentContainer::SerializableInternalCC>> ReplacedSICCs;

  /// Throws when there is none, unless content is being baked.
  static Ref<CharacterPool> Instance();
  static bool HasInstance() { return static_cast<bool>(instance_); }
  static bool SpaceForMoreCharacters();
  static void LoadPoolCharacters(bool force = false);
  /// Of the creator's characters. Empty for `None`.
  static std::string GetTemplatePathForAge(AgeSetting age);

  /// Throws for an unknown template.
  const PooledCharacter& GetPooledCharacter(const std::string& templatePath) const;
  /// When no body is free, the one in the location that was touched longest ago gives up its own.
  Ref<Node> GetCharacter(const std::string& templatePath);
  void ReturnCharacter(Ref<Character> character, bool isBeingReplaced, bool save);
  void ReturnAllCharacters(bool save);
  /// The next who asks for this returned character gets a body shaped afresh: for one whose look was changed where
  /// nothing is saved.
  void ForgetLook(Ref<Character> body);

  const List<PooledCharacter::Child>& GetAgeSpecificTransformData(AgeSetting age) const;
  /// These pose the nodes of a body from `startIndex` on. An empty path gives an adult.
  void ApplyTransformDataForAge(Ref<Node> character, AgeSetting age, int startIndex) const;
  void ApplyTransformDataForTemplatePath(Ref<Node> character, const std::string& templatePath, int startIndex) const;

  /// Fills an empty item cache from the sidewalk's saved state.
  static void SpawnPoolItems();
  /// Empty when the item is not cached.
  Ref<Node> GetItemFromCache(const IDcomponent& id);
  /// These hand items that no character owns over to the active scene, to go when it goes.
  bool TryRemoveItemFromCache(const IDcomponent& id);
  void RemoveItemsFromCacheIfNeeded();
  /// Destroys the cached items, and makes every vacant body a fresh one.
  void ClearCache();

 protected:
  void OnCreate() override;

 private:
  /// What goes on while one character is taken out of play.
  struct Return {
    bool isBeingReplaced;
    bool save;
    List<Ref<Item>> items;
  };

  void CreateBody();
  Ref<Character> TakeVacantBody(const std::string& templatePath);
  void ReplaceLeastRecentCharacter(const std::string& templatePath);
  void Morph(Ref<Character> body, const PooledCharacter& pooled);
  void Unpark(Ref<Character> body);
  void Park(Ref<Character> body, double timeStamp);
  void Forget(Ref<Character> body);

  void SaveReturned(Ref<Character> character, bool isBeingReplaced);
  void EmptyHierarchy(Ref<Node> parent, Return& leaving);
  void EmptyContainer(Ref<ComponentContainer> container, Return& leaving);
  Routine CacheItemsAtEndOfFrame(List<Ref<Item>> items);
  void CacheItem(Ref<Item> item);

  static inline Ref<CharacterPool> instance_;
  QuickList<Ref<Character>> characterPoolByTimeStamp_;     ///< The vacant bodies. The last is the next to be reused.
  Table<std::string, Ref<Character>> characterPoolByKey_;  ///< Those of them that still show someone, by name.
  Table<Ref<Character>, List<Ref<Node>>> bodyNodes_;       ///< As built, before play added or reordered any.
  Table<std::string, int> poolRegistry_;                   ///< Indices into the cache, by template path.
  Table<IDcomponent, Ref<Item>> cachedItemsDict_;
};
