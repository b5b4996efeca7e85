#pragma once

#include "engine/Engine.h"

class KeloView;

/// Makes its node's view as large as its child views reach, plus its layout group's padding.
class KeloContentSizeFitter : public Behaviour {
 public:
  bool _horizontalFit = false;
  bool _verticalFit = false;

  /// Tells whether the size changed.
  bool Relayout();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  KeloView& View();
  Vec2 ContentSize();

  Ref<KeloView> keloView_;
};
