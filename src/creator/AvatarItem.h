#pragma once

#include <array>

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class CharacterFeatureItemAsset;
class Item;
class SvgMeshInterface;
namespace engine {
class ParticleSystem;
}

/// A display copy of a hat or a mask, which no one can pick up and the game never saves.
class AvatarItem {
 public:
  static constexpr float kLeastSize = 2;  ///< Units, of the bounds on either axis.

  Ref<CharacterFeatureItemAsset> Asset;
  Ref<Item> Item;
  List<Ref<SvgMeshInterface>> MeshInterfaces;
  List<Ref<ParticleSystem>> ParticleSystems;
  Bounds LocalBounds;

  void Setup(Ref<CharacterFeatureItemAsset> asset);
  Bounds GetVudizBounds() const;
  void SetSVGTolerance(SVGToleranceLevel level);
  void UpdateMasking(bool useMasking, int stencilReference);
  void SetLayer(int layer);
};

/// The idle display copies, kept for the next mannequin that wears the same: they are dear to build.
class AvatarItemCache {
 public:
  static constexpr int CACHE_SIZE = 500;
  static constexpr int REMOVE_COUNT_ON_OVERFLOW = 10;

  /// An idle copy of the asset, or a new one.
  Shared<AvatarItem> AcquireItem(Ref<CharacterFeatureItemAsset> itemAsset);
  void ReturnItem(Shared<AvatarItem> avatarItem);
  int IdleCount() const { return length; }

 private:
  std::array<Shared<AvatarItem>, CACHE_SIZE> avatarItems;  ///< The oldest first.
  int length = 0;
};
