/*
 * Changes one or two coordinates of a node's position, angles or scale by reading the whole
 * vector, replacing those parts and writing it back. A constant for each property pairs its getter
 * with its setter, so the public functions only pick a constant and an axis, and the shared code
 * does the rest. That shared code also passes over empty nodes, whereas `Reset` writes to the node
 * directly.
 */
#include "frame/CSTransform.h"

namespace CSTransform {
namespace {

// The values 0, 1 and 2 serve as indexes into a `Vec3`, so their order must stay x, y, z.
enum Axis { kX, kY, kZ };

/// One of a node's three-number properties.
struct Triple {
  // Getter and setter must belong to the same property and space, or the kept coordinates would be
  // written back from the wrong one.
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);

  // Setting `kY` to 5 on a node at (1, 2, 3) reads all three, changes the second and writes (1, 5,
  // 3).
  void Set(Ref<Node> transform, Axis axis, float value) const {
    Node* node = transform.Get();
    if (!node) return;
    Vec3 triple = (node->*get)();
    triple[axis] = value;
    (node->*set)(triple);
  }

  // Both coordinates go out in a single write, with z as it was read just before.
  void SetXY(Ref<Node> transform, Vec2 xy) const {
    if (Node* node = transform.Get()) (node->*set)(WithZ(xy, (node->*get)().z));
  }
};

constexpr Triple kPosition{&Node::Position, &Node::SetPosition};
constexpr Triple kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
// For angles, the two that are kept are written back just as the getter reports them.
constexpr Triple kAngles{&Node::EulerAngles, &Node::SetEulerAngles};
constexpr Triple kLocalAngles{&Node::LocalEulerAngles, &Node::SetLocalEulerAngles};
constexpr Triple kLocalScale{&Node::LocalScale, &Node::SetLocalScale};

}  // namespace

void SetX(Ref<Node> transform, float x) { kPosition.Set(transform, kX, x); }
void SetY(Ref<Node> transform, float y) { kPosition.Set(transform, kY, y); }
void SetZ(Ref<Node> transform, float z) { kPosition.Set(transform, kZ, z); }
void SetXAndY(Ref<Node> transform, float x, float y) { kPosition.SetXY(transform, {x, y}); }

void SetLocalX(Ref<Node> transform, float x) { kLocalPosition.Set(transform, kX, x); }
void SetLocalY(Ref<Node> transform, float y) { kLocalPosition.Set(transform, kY, y); }
void SetLocalZ(Ref<Node> transform, float z) { kLocalPosition.Set(transform, kZ, z); }
void SetLocalXAndY(Ref<Node> transform, float x, float y) { kLocalPosition.SetXY(transform, {x, y}); }
void SetLocalXAndYVector(Ref<Node> transform, Vec2 xy) { kLocalPosition.SetXY(transform, xy); }

void SetLocalEulerAngleX(Ref<Node> transform, float degrees) { kLocalAngles.Set(transform, kX, degrees); }
void SetLocalEulerAngleY(Ref<Node> transform, float degrees) { kLocalAngles.Set(transform, kY, degrees); }
void SetLocalEulerAngleZ(Ref<Node> transform, float degrees) { kLocalAngles.Set(transform, kZ, degrees); }

void SetVudizEulerAngleX(Ref<Node> transform, float degrees) { kAngles.Set(transform, kX, degrees); }
void SetVudizEulerAngleY(Ref<Node> transform, float degrees) { kAngles.Set(transform, kY, degrees); }
void SetVudizEulerAngleZ(Ref<Node> transform, float degrees) { kAngles.Set(transform, kZ, degrees); }

void SetLocalScaleX(Ref<Node> transform, float x) { kLocalScale.Set(transform, kX, x); }
void SetLocalScaleY(Ref<Node> transform, float y) { kLocalScale.Set(transform, kY, y); }
void SetLocalScaleZ(Ref<Node> transform, float z) { kLocalScale.Set(transform, kZ, z); }
void SetLocalScaleXAndY(Ref<Node> transform, float x, float y) { kLocalScale.SetXY(transform, {x, y}); }
void SetLocalScaleXAndYVector(Ref<Node> transform, Vec2 xy) { kLocalScale.SetXY(transform, xy); }

// Works in the parent's space, so the node still follows its parent's position, rotation and
// scale.
void Reset(Ref<Node> transform) {
  transform->SetLocalPosition(Vec3(0));
  transform->SetLocalEulerAngles(Vec3(0));
  transform->SetLocalScale(Vec3(1));
}

}  // namespace CSTransform
