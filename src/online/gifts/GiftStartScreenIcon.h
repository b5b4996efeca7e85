#pragma once

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

/// The start screen's gift picture: it shows while the game can reach the gift server, and hides while it cannot.
/// It stays hidden until the first report says the game is online.
class GiftStartScreenIcon : public Behaviour {
 public:
  Ref<MeshRenderer> renderer;

  void OnConnectionStateChanged(bool online);

 protected:
  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
};
