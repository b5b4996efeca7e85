#pragma once

#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "graphics/svg/SVGMeshResource.h"
#include "online/gifts/GiftShelfSaveData.h"
#include "placement/VudizSurface.h"

class GiftShelfManager;
class Item;
class SvgMeshInterface;
struct GiftSaveState;

/// One shelf of the post office's wall. It shows one shelf record at a time: the things that stood on it, and the
/// opened gifts of its month that are missing from the world, set out anew in up to eight slots.
class GiftShelfBehaviour : public VudizSurface {
 public:
  static constexpr int RESET_GIFTS_PER_SHELF = 8;

  Ref<SvgMeshInterface> svgComponent;
  Ref<Node> objectParent;  ///< What stands on the shelf is its child.
  AnimationCurve moveUpCurve, rotationUpCurve, moveDownCurve, rotationDownCurve;

  Ref<GiftShelfManager> manager;
  Shared<GiftShelfSaveData> currentSaveData;
  SVGMeshResource::Reference currentGraphics;
  List<Shared<GiftSaveState>> shelfGifts;
  List<Ref<Item>> giftsAddedByReset;
  float fromHeight = 0, targetHeight = 0;
  float moveEval = std::numeric_limits<float>::max();
  float speedModifier = 1, rotationRandomizer = 1;
  bool movingUp = false;
  bool isOpen = false;  ///< Whether its things stand on it, out of the pool.

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void ManagedTick() override;

  void Open(Shared<GiftShelfSaveData> record, const SVGMeshResource::Reference& graphics);
  /// Puts its things back in the pool, noting where each stood. Closing again keeps what the record holds.
  void Close(bool pauseSaving);
  void LoadCC(const GiftShelfSaveData::ShelfItemInfo& info);
  void AddGiftFirstTime(const Shared<GiftSaveState>& gift);
  static bool GiftSaveStateSorter(const Shared<GiftSaveState>& a, const Shared<GiftSaveState>& b);
  void MoveTo(float height, float speed);
  void TeleportTo(float localHeight);
};
