#pragma once

#include "homedesigner/interior/HDSurface.h"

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

 protected:
  void OnCreate() override;
  void OnEditorValidate() override;

 private:
  List<HQuads::HQuad> hQuads_;
};
