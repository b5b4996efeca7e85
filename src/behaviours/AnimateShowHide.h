#pragma once

#include "engine/animation/AnimationCurve.h"
#include "frame/CountedBehaviour.h"

/// Pops its node into view along a curve and shrinks it away, with a little sideways stretch while it changes.
class AnimateShowHide : public CountedBehaviour {
 public:
  bool ShouldBeVisible = false;  ///< Set by the owner.
  AnimationCurve inCurve;        ///< Scale over the seconds since the show began; it ends at 1.
  float outSpeed = 0;            ///< A shrink from full size takes 1 / outSpeed seconds.
  Ref<Node> scaledTransform;     ///< The transform scaled: its own, set by the authoring check.

  /// For content's events: pops in, or shrinks away.
  void Show() { ShouldBeVisible = true; }
  void Hide() { ShouldBeVisible = false; }
  /// Jumps to the end of the transition, when a change must not animate.
  void SkipTransition();
  void ManagedTick() override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnEditorValidate() override;

  Ref<Node> Scaled() const { return scaledTransform ? scaledTransform : transform(); }

 private:
  bool visibleCached_ = false;
  float lastSwitchTime_ = 0;
  float scale_ = 0;
};

/// Shows and hides like its base, and swells in a short pulse at regular times while shown.
class AnimateShowHidePulsating : public AnimateShowHide {
 public:
  float interval = 0;  ///< Seconds between pulses.
  float duration = 0;  ///< Seconds of one pulse.

  void ManagedTick() override;

 private:
  float lastPulseTime_ = 0;
};
