#pragma once

/// An effect that a step switch starts and stops.
class StepTappableAction {
 public:
  virtual ~StepTappableAction() = default;

  virtual void DoAction() = 0;
  virtual void StopAction() = 0;
};
