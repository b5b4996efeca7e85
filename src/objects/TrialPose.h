#pragma once

#include "engine/Engine.h"
#include "frame/CSTransform.h"

/// Lets a node be moved and turned in order to measure it, and puts it back at the end of the scope.
class TrialPose {
 public:
  explicit TrialPose(Ref<Node> node)
      : node_(node), position_(node->LocalPosition()), angles_(node->LocalEulerAngles()) {}
  /// Turns it to a local angle to begin with.
  TrialPose(Ref<Node> node, float degrees) : TrialPose(node) { CSTransform::SetLocalEulerAngleZ(node, degrees); }
  TrialPose(const TrialPose&) = delete;
  TrialPose& operator=(const TrialPose&) = delete;
  ~TrialPose() {
    node_->SetLocalPosition(position_);
    node_->SetLocalEulerAngles(angles_);
  }

 private:
  Ref<Node> node_;
  Vec3 position_, angles_;
};
