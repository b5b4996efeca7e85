#pragma once

#include "engine/Engine.h"

class TouchInputParser;

/// Keeps a parser busy exactly while one of some nodes has a child.
class LockTouchparserWhenAnyHasChildren : public Behaviour {
 public:
  Ref<TouchInputParser> TouchParser;
  List<Ref<Node>> Transforms;
  bool bingbing = false;  ///< Whether one of them held a child at the last look.

 private:
  void LateTick() override;
};
