#pragma once

#include "food/LiquidContainer.h"
#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

struct Crop;

/// A planting hole. A seed in it grows a stage with each watering, or all the way after fertilizer, and then bears
/// produce. When that has been plucked, the hole is empty again.
class CropGrower : public ComponentContainer {
 public:
  class SerializableCropGrower;

  /// The active ones.
  static inline List<Ref<CropGrower>> AllGrowers;

  TappableObject Tappable;       ///< On while the hole is open.
  LiquidContainer LiquidHolder;  ///< Fillable only while water would do something.
  Ref<Container> GrowContainer;
  Ref<TouchInputParser> TouchParser;
  Ref<MeshAnimator> CropAnimator;
  List<Ref<ComponentContainer>> ProduceTransforms;  ///< As many as the most fruitful crop needs.
  // Both -1 while nothing grows. Content may set them, to start with a crop.
  int CropCacheIndex = -1;
  int CurrentGrowthStage = -1;

  bool hasBeenFertilized = false;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  void OnDestroyed() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  bool CanBeSeeded() const;
  bool IsFullyGrown() const;
  /// It travels with the item that it is part of, such as a flower pot.
  bool IsTransferableBetweenLocations(bool recurse = true) const;

 private:
  void Touching(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  void OnOpenedHole(bool silently, bool remotely);
  void OnClosedHole(bool silently, bool remotely);
  void OnAddedSeed(Ref<ComponentContainer> object);
  void OnRemovedSeed(Ref<ComponentContainer> object);
  void OnLandedInsideGrowContainer(Ref<PlaysetObject> object);
  void OnWatered();
  void OnPluck(Ref<ComponentContainer> object);
  void OnWillSaveVudiz(bool pauseSaving);
  void OnSavedVudiz(bool pauseSaving);

  const Crop& CurrentCrop() const;
  int ChooseSize(const Crop& crop);
  void LoadNewCrop(bool withEffects, bool justCatchingUp);
  Routine _GrowOneStep(bool withEffects, bool justCatchingUp);
  bool IsTimeForParticles() const;
  void CorrectProduceTransforms(const Crop& crop);
  void SpawnProduce(bool withEffects);
  Ref<Node> LoadProduceTemplate(const KeloTemplateReference& reference) const;
  Routine _DetachWaitDestroySeed();
  void ClearCrop();

  void HideInvisibleProduce(const Crop& crop) const;
  void RestoreCrop(const List<bool>& plucked);
  void RestoreSize(const Crop& crop);

  Ref<Item> seed_;
  std::optional<IDcomponent> seedID_;
  std::optional<float> holdTouchTime_;  ///< When the present touch began.
  bool originalState_ = true;           ///< It is as content left it, and has not started yet.
  List<bool> producePluckedStates_;
  int amountPlucked_ = 0;
  int targetFrame_ = -1;
  int framesBetweenStates_ = 6;
  int cropSizeIndex_ = 0;
  bool isGrowing_ = false;
  int growingToStage_ = -1;  ///< The stage of the running step, which a save takes back.
  bool hasSpawnedEffect_ = false;
};

class CropGrower::SerializableCropGrower : public ComponentContainer::SerializableInternalCC {
 public:
  TappableObject::SerializableTappableObject serializableTappableObject;
  LiquidContainer::SerializableLiquidContainer serializableLiquidContainer;
  bool isTransferrableBetweenLocations = false;
  bool originalState = false;
  std::optional<IDcomponent> seedID;
  int cropCacheIndex = -1;
  int currentGrowthStage = -1;
  int framesPerStage = 0;
  bool hasBeenFertilized = false;
  List<bool> producePlucked;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
  void PostLoadAll() override;
};
