#pragma once

#include "homedesigner/interior/HDSurface.h"

class ComponentContainer;
class HDFurniture;

namespace engine {
class PolygonCollider;
}

/// A wall or floor of an interior that furniture stands or hangs on: its outline, cut into horizontal quads once as
/// the scene starts, where they stay even if the surface moves.
class HDFurnishableSurface : public Behaviour, public IHDSurface {
 public:
  Ref<PolygonCollider> surfaceArea;
  HDSurfType surfaceType = HDSurfType::Floor;
  Ref<Node> wallCarpetsParent;  ///< For a wall: where its wall carpets are sorted, its child "_WallCarpets".

  bool MatchesType(HDSurfType type) const override { return type == surfaceType; }
  const List<HQuads::HQuad>& HQuads() const override { return hQuads_; }
  const List<Ref<HDFurniture>>& ChildFurniture() const { return childFurniture; }

  void AttachFurniture(Ref<HDFurniture> furniture, Ref<ComponentContainer> container);
  void DetachFurniture(Ref<HDFurniture> furniture, Ref<ComponentContainer> container);
  /// Where a piece on it is depth-sorted; none when it sorts on its own.
  Ref<Node> FigureOutFurnitureFutureParent(const HDFurniture& furniture) const;

 protected:
  void OnCreate() override;
  void OnEditorValidate() override;

 private:
  List<HQuads::HQuad> hQuads_;
  List<Ref<HDFurniture>> childFurniture;
};
