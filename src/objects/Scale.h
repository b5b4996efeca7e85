#pragma once

#include "objects/KeloComponent.h"

/// The part that mirrors an object, and makes it grow and shrink.
class Scale : public KeloComponent {
 public:
  struct SerializableScale {
    bool Mirrored = false;

    void Save(const Scale& part) { Mirrored = part.Mirrored; }
    void Load(Scale& part) const;
  };

  bool Enabled = true;
  bool OnlyMirroringEnabled = false;
  Ref<Node> ScaleTransform;  ///< A child of the owner, which holds all that is drawn.
  bool Mirrored = false;

  Event<bool> OnMirrored;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame();
  void Tick(float deltaTime);

  void Mirror(bool mirrored);
  bool CanMirrorScaleX() const;
  /// Starts an animation of `seconds`.
  void ScaleVector(Vec3 from, Vec3 to, float seconds);
  /// A small squash and spring back about `rest`, over `seconds`: a tap's answer. A grow or shrink started meanwhile
  /// takes over from it.
  void Squash(Vec3 rest, float seconds);
  /// Jumps to the end of the animation, if one is playing.
  void FinishAnimation();
  void SetLocalScale(Vec3 scale);
  bool CanAnimate() const { return Enabled && !OnlyMirroringEnabled; }
  bool IsAnimating() const { return animating_; }

 private:
  static constexpr float kSquashDepth = 0.12f;  ///< How much wider and lower a squash makes it at its deepest.

  Ref<ComponentContainer> owner_;
  Vec3 fromScale_, toScale_;
  float elapsed_ = 0, duration_ = 0;
  bool animating_ = false;
  bool squashing_ = false;  ///< The animation is a squash about `toScale_`, not a move from `fromScale_`.
};
