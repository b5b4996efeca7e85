#pragma once

#include "engine/Engine.h"

namespace engine {
class Material;
class Mesh;
class Sprite;
}  // namespace engine

/// Draws many small pictures, such as stains, as one mesh on its node. When the pool is full, a new one replaces the
/// oldest. All show the texture of the one placed last.
class Decals : public Behaviour {
 public:
  /// In the node's space.
  struct Decal {
    int index = 0;  ///< Its quad, set by `Create`.
    Vec3 position;
    Color color;
    Rect size;  ///< Only the width and the height count.
    Vec3 up, right;
    Ref<Sprite> sprite;
    // Kept for the caller.
    int spriteIndex = 0;
    int rotation = 0;

    std::string ToString() const;
  };

  void Init(int maxAmount);
  /// Returns the decal as it was placed.
  Decal Create(Decal decal, float sizeFactor = 1);
  void Remove(const Decal& decal);
  /// Returns the decal with its alpha lowered.
  Decal Reduce(Decal decal, float amount);

 private:
  void ShowColor(const Decal& decal);

  int quadsAmount = 50;
  int quadIndex = 0;
  Ref<Material> sharedMaterial;
  Ref<Mesh> mesh;
  List<Vec3> verts;
  List<Vec2> uvs;
  List<Color32> colors;
};
