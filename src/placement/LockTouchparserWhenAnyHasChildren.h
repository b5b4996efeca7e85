#pragma once

#include "engine/Engine.h"

class TouchInputParser;

/// Keeps a parser busy exactly while one of some nodes has a child.
class LockTouchparserWhenAnyHasChildren : public Behaviour {
 public:
  Ref<TouchInputParser> TouchParser;
  List<Ref<Node>> Transforms;

 private:
  void LateTick() override;
};
