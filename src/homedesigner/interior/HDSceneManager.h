#pragma once

#include "frame/KeloTemplateReference.h"
#include "homedesigner/interior/CatalogSwatchInfo.h"
#include "homedesigner/interior/HDSceneFurnishingContext.h"

class CatalogLibrary;
class HDFurniture;
class HDPaintWallsAndFloors;
class HDTrashArea;
class Item;
class TouchInputParser;

/// What is left of `whole` when each of `covers` that overlaps it is cut away, on the side of it that keeps the most
/// of `whole`.
Rect UncoveredPart(Rect whole, const List<Rect>& covers);

/// Runs an interior of the home designer: the switch between playing in the house and furnishing it, which every
/// part of the interior may refuse, what the catalog adds and the bin takes, and which touches count in which mode.
class HDSceneManager : public Behaviour {
 public:
  /// Empty outside an interior.
  static Ref<HDSceneManager> Instance() { return instance_; }

  Ref<Node> FloorCarpetsParent;
  float SceneTopY = 7;                      ///< The room's top, in vudiz units.
  float SceneWallsFloorSeparationY = 2.5f;  ///< Where the back wall meets the floor.
  float SceneBottomY = -7.68f;
  Ref<HDPaintWallsAndFloors> paintWallsAndFloorsCpt;
  Ref<CatalogLibrary> catalogLibrary;
  List<KeloTemplateReference> itemsInSceneAtStart;  ///< What the scene is built with; for the editor only.

  Ref<HDTrashArea> TrashArea;
  Query<bool, bool> OnEditModeChanging;  ///< Asked before a switch, in order; the first false refuses it.
  Event<bool> OnEditModeChanged;         ///< After edit mode was switched on or off.
  Event<bool> OnEditModeChangeBlocked;   ///< With the mode that was refused.

  bool IsEditModeActive() const { return isEditModeActive_; }
  HDSceneFurnishingContext& FurnishingContext() { return furnishingContext_; }
  Ref<HDPaintWallsAndFloors> PaintWallsAndFloorsComponent() const { return paintWallsAndFloorsCpt; }
  void SetEditMode(bool goingActive);

  /// Puts a catalog piece near the middle of the screen.
  Ref<Component> AddFurnitureItem(const KeloTemplateReference& templateReference, const CatalogCategory* category);
  /// The new object's furniture, or its item.
  Ref<Component> AddItem(const KeloTemplateReference& templateReference, const CatalogCategory* category, Vec3 position,
                         bool attachImmediately);
  /// False when a piece to be attached at once finds no free place in the open view: it is then destroyed, and the bin
  /// shows that no more goes in.
  bool AddFurnitureItem(Ref<HDFurniture> furniture, const CatalogCategory* category, bool attachImmediately);
  void TrashFurnitureItem(Ref<HDFurniture> furniture);
  void TrashSmallItem(Ref<Item> item);
  void RefreshStartObjectGUIDReferences(const List<KeloTemplateReference>& references) {
    itemsInSceneAtStart = references;
  }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  bool RequestEditModeChangePermission(bool goingActive) const;
  /// Settles what floats, or pops it away; a piece still held can be left alone.
  void AttachOrDeleteFloatingFurniture(bool ignoreFurnitureBeingDragged);
  /// Shows it going, and drops the characters that it carries back into the room.
  void OnWillTrashItem(Ref<Node> object);
  bool CheckIfShouldPreventInteraction(Ref<TouchInputParser> parser);
  static Ref<HDFurniture> GetHDFurnitureComponent(Ref<Node> object);
  const List<std::string>& FlippableTemplateNames();
  /// The part of the screen, in its pixels, that the catalog's list and the buttons of the top bar leave open.
  static Rect OpenView();

  static inline Ref<HDSceneManager> instance_;
  bool isEditModeActive_ = false;
  HDSceneFurnishingContext furnishingContext_;
  List<std::string> namesForFlippableTemplates;
};
