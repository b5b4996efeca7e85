#pragma once

#include "graphics/GraphicsForward.h"

class HDFurnitureOutline;
class Item;

/// Makes an item of a room something to move about only while the room is furnished, with the outline of edit mode
/// if it has one.
class HDOnlyDraggableInEditMode : public Behaviour {
 public:
  Ref<Item> owner;
  bool useOutlines = false;
  List<Ref<SVGMeshComponent>> outlineSourceMeshes;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void SetDragging(bool active);

  Ref<HDFurnitureOutline> outline;
};
