#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The same turn, seen through the mirrors that `scale` has.
Quat Mirrored(Quat q, Vec3 scale) {
  Vec3 s(Sign(scale.x), Sign(scale.y), Sign(scale.z));
  return {q.w, q.x * s.y * s.z, q.y * s.x * s.z, q.z * s.x * s.y};
}

Vec3 Unscaled(Vec3 v, Vec3 scale) {
  auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

float WrappedAngle(float degrees) {
  float wrapped = Repeat(degrees, 360);
  return wrapped < 360 ? wrapped : 0;
}

/// One bad number would spread through the subtree and into the save, so it is refused where it comes in.
bool Accept(const Node& node, const char* what, Vec3 v) {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
  Log::Error("The {} ({}, {}, {}) given to {} is not finite", what, v.x, v.y, v.z, node.Path());
  return false;
}

/// The behaviours that wait to hear of a node's next move, by node. Kept aside, as most nodes never have any.
std::unordered_map<const Node*, std::vector<ObjectId>>& MoveListeners() {
  static auto* listeners = new std::unordered_map<const Node*, std::vector<ObjectId>>;
  return *listeners;
}

}  // namespace

Node::~Node() {
  if (heardMoves_) MoveListeners().erase(this);
}

void Node::Moved() {
  // A node that had moved already has only such nodes below it, and their renderers heard of it then.
  if (std::exchange(moved_, true)) return;
  if (activeRenderers_ > 0) detail::RenderersMoved(*this);
  if (std::exchange(heardMoves_, false)) {
    const auto waiting = MoveListeners().extract(this);
    for (ObjectId id : waiting ? waiting.mapped() : std::vector<ObjectId>{}) {
      if (const Ref<Behaviour> listener = Ref<Behaviour>::FromId(id)) listener->OnNodeMoved();
    }
  }
  for (Node* child : children_) child->Moved();
}

void Node::HearNextMove(const Behaviour& listener) {
  // Until its pose is read again, a node that has moved does not tell of further moves.
  UpdateWorldPose();
  std::vector<ObjectId>& waiting = MoveListeners()[this];
  if (std::ranges::find(waiting, listener.Id()) == waiting.end()) waiting.push_back(listener.Id());
  heardMoves_ = true;
}

void Node::UpdateWorldPose() const {
  if (!std::exchange(moved_, false)) return;
  glm::mat3 turn = glm::mat3_cast(rotation_);
  localToWorld_ = {Vec4(turn[0] * scale_.x, 0), Vec4(turn[1] * scale_.y, 0), Vec4(turn[2] * scale_.z, 0),
                   Vec4(position_, 1)};
  worldRotation_ = rotation_;
  worldScale_ = scale_;
  if (!parent_) return;
  localToWorld_ = parent_->LocalToWorld() * localToWorld_;
  worldRotation_ = parent_->worldRotation_ * Mirrored(rotation_, parent_->worldScale_);
  worldScale_ *= parent_->worldScale_;
}

const Mat4& Node::LocalToWorld() const {
  UpdateWorldPose();
  return localToWorld_;
}

void Node::SetLocalPosition(Vec3 position) {
  if (position == position_ || !Accept(*this, "position", position)) return;
  position_ = position;
  Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (!Accept(*this, "rotation", {rotation.x, rotation.y, rotation.z + rotation.w})) return;
  rotation_ = glm::normalize(rotation);
  eulerAngles_ = ToEuler(rotation_);
  Moved();
}

void Node::SetLocalEulerAngles(Vec3 angles) {
  if (angles == eulerAngles_ || !Accept(*this, "rotation", angles)) return;
  rotation_ = FromEuler(angles);
  eulerAngles_ = {WrappedAngle(angles.x), WrappedAngle(angles.y), WrappedAngle(angles.z)};
  Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (scale == scale_ || !Accept(*this, "scale", scale)) return;
  scale_ = scale;
  Moved();
}

Vec3 Node::Position() const { return parent_ ? Vec3(LocalToWorld()[3]) : position_; }

Quat Node::Rotation() const {
  UpdateWorldPose();
  return worldRotation_;
}

Vec3 Node::EulerAngles() const { return Rotation() == rotation_ ? eulerAngles_ : ToEuler(worldRotation_); }

Vec3 Node::WorldScale() const {
  UpdateWorldPose();
  return worldScale_;
}

void Node::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  // As a step from where it is, so that coordinates that do not change do not drift.
  SetLocalPosition(position_ + parent_->InverseTransformVector(position - Position()));
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Mirrored(glm::conjugate(parent_->Rotation()) * rotation, parent_->WorldScale())
                           : rotation);
}

void Node::SetEulerAngles(Vec3 angles) { parent_ ? SetRotation(FromEuler(angles)) : SetLocalEulerAngles(angles); }

void Node::Rotate(Vec3 angles) { SetLocalRotation(rotation_ * FromEuler(angles)); }

Vec3 Node::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
Vec3 Node::TransformVector(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 0)); }
Vec3 Node::TransformDirection(Vec3 local) const { return Rotation() * local; }
Vec3 Node::InverseTransformPoint(Vec3 world) const { return InverseTransformVector(world - Position()); }
Vec3 Node::InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

Vec3 Node::InverseTransformVector(Vec3 world) const {
  return Unscaled(glm::conjugate(rotation_) * (parent_ ? parent_->InverseTransformVector(world) : world), scale_);
}

}  // namespace engine
