#pragma once

#include "frame/CountedBehaviour.h"
#include "kit/view/KeloView.h"
#include "persistence/IDcomponent.h"

class AvatarCategoryListController;
class AvatarPaletteController;
class AvatarSlotsView;
class NineSliceSVGMesh;
namespace engine {
class ParticleSystem;
}

/// The wallpaper of Vavavev faces behind the creator, drifting on a slant; a wave swells them at every change of
/// screen.
class AvatarVavavevField : public CountedBehaviour {
 public:
  static constexpr float HORIZONTAL_SPACING = 1.52f, VERTICAL_SPACING = 0.84f;
  static constexpr float MAX_SPEED = 1.8f, MIN_SPEED = 1.2f, MAX_CHANGE_DELAY = 16, MIN_CHANGE_DELAY = 10;
  static constexpr float kSpeed = 0.3f;      ///< Units a second.
  static constexpr float kWaveSpeed = 24;    ///< Units a second.
  static constexpr float kWaveSwell = 1.2f;  ///< The scale of a face under the crest.

  Ref<Node> vavavevFaceTemplate;
  float waveSize = 5;

  /// Ignored while a wave runs.
  void DoWave();
  bool IsWaveInProgress() const { return isWaveInProgress; }
  const List<Ref<Node>>& Faces() const { return vavavevFaces; }

  void ManagedTick() override;

 protected:
  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void UpdateWave();

  List<Ref<Node>> vavavevFaces;
  Vec2 vavavevFaceSize{1};
  Vec2 scrollVelocity;
  Vec2 wavePoint, waveDirection, waveTarget;
  bool isWaveInProgress = false;
  float nextVelocityChangeTime = 0;
};

/// The floor panel, fitted to the screen's safe area.
class AvatarInterfaceBackground : public KeloView {
 public:
  Ref<NineSliceSVGMesh> BackgroundNineSlice;

  void AdaptToScreenSize(const Rect& interfaceRect, const Rect& screenRect);

 protected:
  void OnEditorValidate() override;

 private:
  Ref<KeloView> backgroundView;
  float floorBaseHeight = 0;
};

/// The two animated changes between the slot screen and the customisation screen.
namespace AvatarInterfaceTransitionDriver {

Routine TransitionToCustomization(Ref<AvatarPaletteController> paletteController,
                                  Ref<AvatarCategoryListController> categoryListController,
                                  Ref<AvatarSlotsView> slotsView, Ref<AvatarVavavevField> vavavevBackground,
                                  Ref<KeloView> mannequinAnchor, IDcomponent characterID,
                                  Ref<ParticleSystem> particleEffect, Vec2 mannequinEndPosition);
Routine TransitionToSlots(Ref<AvatarPaletteController> paletteController,
                          Ref<AvatarCategoryListController> categoryListController, Ref<AvatarSlotsView> slotsView,
                          Ref<AvatarVavavevField> vavavevBackground, Ref<KeloView> mannequinAnchor,
                          IDcomponent characterID);

}  // namespace AvatarInterfaceTransitionDriver
