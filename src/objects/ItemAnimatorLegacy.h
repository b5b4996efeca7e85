#pragma once

#include "objects/ComponentContainer.h"
#include "placement/TouchInputParser.h"

/// Keeps a parameter of the state machine on its node true while its item is touched.
class ItemAnimatorLegacy : public ComponentContainer {
 public:
  std::string ParameterName;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnPick(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);

  Ref<TouchInputParser> touchParser_;
};
