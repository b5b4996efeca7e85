#pragma once

#include "engine/Engine.h"

/// Sets some coordinates of a node and keeps the others. An empty or destroyed node is ignored.
namespace CSTransform {

void SetX(Ref<Node> transform, float x);
void SetY(Ref<Node> transform, float y);
void SetZ(Ref<Node> transform, float z);
void SetXAndY(Ref<Node> transform, float x, float y);

void SetLocalX(Ref<Node> transform, float x);
void SetLocalY(Ref<Node> transform, float y);
void SetLocalZ(Ref<Node> transform, float z);
void SetLocalXAndY(Ref<Node> transform, float x, float y);
void SetLocalXAndYVector(Ref<Node> transform, Vec2 xy);

void SetLocalEulerAngleX(Ref<Node> transform, float degrees);
void SetLocalEulerAngleY(Ref<Node> transform, float degrees);
void SetLocalEulerAngleZ(Ref<Node> transform, float degrees);

void SetVudizEulerAngleX(Ref<Node> transform, float degrees);
void SetVudizEulerAngleY(Ref<Node> transform, float degrees);
void SetVudizEulerAngleZ(Ref<Node> transform, float degrees);

void SetLocalScaleX(Ref<Node> transform, float x);
void SetLocalScaleY(Ref<Node> transform, float y);
void SetLocalScaleZ(Ref<Node> transform, float z);
void SetLocalScaleXAndY(Ref<Node> transform, float x, float y);
void SetLocalScaleXAndYVector(Ref<Node> transform, Vec2 xy);

/// Back to its parent's origin, unturned and unscaled. This one needs a node.
void Reset(Ref<Node> transform);

}  // namespace CSTransform
