#pragma once

#include "engine/Engine.h"
#include "graphics/svg/SVGMeshResource.h"

class SvgMeshInterface;

/// The globe map's post office: it shows its gift while the game can reach the gift server, and its plain letter
/// while it cannot.
class PostOfficeGiftIconAnimator : public Behaviour {
 public:
  SVGMeshResource::Reference hasGiftSVG, noGiftSVG;
  Ref<SvgMeshInterface> meshInterface;

  void OnConnectionStateChanged(bool online);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
