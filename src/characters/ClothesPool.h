#pragma once

#include "characters/Clothing.h"
#include "characters/PooledLook.h"
#include "frame/CountedBehaviour.h"

/// All that sets one set of clothes apart from the shared item.
struct PooledClothes : PooledLook {
  bool ForBabies = false;
  Vec2 BoxCollider2dOffset, BoxCollider2dSize;  ///< Of its first container.
  ::ClothingAnimations ClothingAnimations;
};

/// Baked from the clothes templates.
class ClothesPoolCache : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Data/Character/ClothesPoolCache";

  List<::PooledClothes> PooledClothes;
};

/// Owns the items that stand for worn clothes, and reshapes them into whichever are asked for.
class ClothesPool : public CountedBehaviour {
 public:
  using PooledClothes = ::PooledClothes;

  static constexpr int MAX_CLOTHES_AMOUNT = 36;
  static constexpr const char* DEFAULT_CLOTHES_NAME = "ClothesBlueprint";

  Ref<Item> clothesBlueprint;
  Ref<ClothesPoolCache> clothesPoolCache;  ///< By default the baked one.

  Ref<Node> ClothesTransform;  ///< The inactive holder of the vacant items.

  /// Throws when there is none.
  static Ref<ClothesPool> Instance();
  static bool HasInstance() { return static_cast<bool>(instance_); }
  static void LoadPoolClothes();

  // These throw for an unknown template.
  const PooledClothes& GetPooledClothes(const std::string& templatePath) const;
  const ClothingAnimations& GetClothingAnimations(const std::string& templatePath) const {
    return GetPooledClothes(templatePath).ClothingAnimations;
  }
  /// Clothes that are taken off stay in the location, so the pool grows when it has run dry.
  Ref<Node> GetClothes(const std::string& templatePath);

  void ReturnClothes(Ref<Item> item, bool save);
  /// Makes every vacant item a fresh one.
  void ClearCache();

 protected:
  void OnCreate() override;

 private:
  void CreateItem();
  void Forget(Ref<Item> item);
  void Morph(Ref<Item> item, const PooledClothes& pooled) const;

  static inline Ref<ClothesPool> instance_;
  List<Ref<Item>> vacantClotheses_;                      ///< Oldest first.
  Table<std::string, Ref<Item>> clothesPoolDictionary_;  ///< Those of them that still show something, by name.
  Table<std::string, int> poolRegistry_;                 ///< Indices into the cache, by template path.
};
