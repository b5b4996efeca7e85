#pragma once

#include "engine/Engine.h"

/// Switches on this app's music, of the three that the scene holds.
class AppMusicSelector : public Behaviour {
 public:
  Ref<Node> Connected;
  Ref<Node> City;
  Ref<Node> School;

 protected:
  void OnFirstFrame() override;
};
