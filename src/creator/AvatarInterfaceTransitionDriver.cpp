/*
 * Runs the moving parts of the creator screen: a drifting field of faces, the floor panel behind
 * the interface, and the two timed sequences between the slots and customization. Both sequences
 * raise the manager's transitioning flag on entry and lower it as their last act, so they must run
 * to the end. Each also starts a wave in the field, which later ticks carry across the screen. The
 * field and the wave take their extent from the manager's screen rectangle, so that must be
 * measured before they are used.
 */
#include "creator/AvatarInterfaceTransitionDriver.h"

#include "creator/AvatarCategoryListController.h"
#include "creator/AvatarInterfaceManager.h"
#include "creator/AvatarPaletteController.h"
#include "creator/AvatarSlots.h"
#include "creator/AvatarSlotsButtonsView.h"
#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "frame/RecursiveAdditions.h"
#include "graphics/meshes/NineSliceSVGMesh.h"
#include "kit/view/KeloUITweeningExtensions.h"
#include "placement/CollisionArea.h"

DESCRIBE(AvatarVavavevField, CountedBehaviour, vavavevFaceTemplate, waveSize);
DESCRIBE(AvatarInterfaceBackground, KeloView, BackgroundNineSlice);

namespace UI = KeloUITweeningExtensions;

namespace {

// Spare cells beyond what fills the screen, so that the drift doesn't bring a bare edge into view
// before ManagedTick wraps it.
constexpr float kExtraRows = 4, kExtraColumns = 2;
const Vec2 kDrift = glm::normalize(Vec2(1.618034f, -1));
const Vec2 kWaveDirection = glm::normalize(Vec2(1.513f, -2.318f));

// Eases with zero slope at both ends, so a face starts and stops swelling without a jerk. From 1
// to 2, t = 0.25 gives 1.15625 and t = 0.5 gives 1.5.
float WaveSwell(float from, float to, float t) {
  t = Clamp01(t);
  return from + (to - from) * (3 * t * t - 2 * t * t * t);
}

}  // namespace

void AvatarVavavevField::OnActivate() {
  CountedBehaviour::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
}

void AvatarVavavevField::OnDeactivate() {
  CountedBehaviour::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
}

// Lays the grid once. The template itself becomes the first cell and the rest are copies of it, so
// its size is measured before any copy is made.
void AvatarVavavevField::OnFirstFrame() {
  if (!vavavevFaceTemplate || !AvatarInterfaceManager::Instance) return;
  const Bounds bounds = RecursiveAdditions::TotalBounds(vavavevFaceTemplate);
  vavavevFaceSize = XY(bounds.Size());
  const Vec2 screen{AvatarInterfaceManager::Instance->ScreenVudizRect.width,
                    AvatarInterfaceManager::Instance->ScreenVudizRect.height};
  const float rowStep = vavavevFaceSize.y + VERTICAL_SPACING;
  const float columnStep = vavavevFaceSize.x + HORIZONTAL_SPACING;
  // With a screen 10 high and a row step of 1.2, this is 9 + 4 = 13 rows, placed at row offsets -2
  // to 10.
  const int rows = static_cast<int>(std::ceil(screen.y / rowStep) + kExtraRows);
  const int columns = static_cast<int>(std::ceil(screen.x / columnStep) + kExtraColumns);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const Ref<Node> face = i == 0 && j == 0 ? vavavevFaceTemplate : Instantiate(vavavevFaceTemplate, node());
      // Even rows sit half a column to the right, so the pattern repeats only every second row.
      const float shift = i % 2 == 0 ? columnStep / 2 : 0;
      const Vec2 at = Vec2(shift + columnStep * (j - 1), rowStep * (i - 2)) - screen / 2.f;
      face->SetLocalPosition({at.x, at.y, face->LocalPosition().z});
      vavavevFaces.Add(face);
    }
  }
  scrollVelocity = kDrift * kSpeed;
}

void AvatarVavavevField::ManagedTick() {
  Vec3 at = transform()->LocalPosition() + WithZ(scrollVelocity * Time::Delta());
  // The wrap must be exactly one period of the pattern, or the field would visibly jump: one
  // column across, but two rows down because alternate rows are staggered. fmod keeps the sign, so
  // the downward drift wraps from just above minus two rows back towards zero.
  at.x = std::fmod(at.x, vavavevFaceSize.x + HORIZONTAL_SPACING);
  at.y = std::fmod(at.y, 2 * (vavavevFaceSize.y + VERTICAL_SPACING));
  transform()->SetLocalPosition(at);
  if (isWaveInProgress) UpdateWave();
}

// A call during a running wave is ignored, so the wave is not restarted halfway.
void AvatarVavavevField::DoWave() {
  if (isWaveInProgress || !AvatarInterfaceManager::Instance) return;
  const Rect& screen = AvatarInterfaceManager::Instance->ScreenVudizRect;
  waveDirection = kWaveDirection;
  // The crest starts one waveSize before the top left corner and ends one waveSize past the bottom
  // right, so the swell is zero on screen at both ends and no face snaps in size.
  wavePoint = Vec2(screen.x, screen.y + screen.height) - waveDirection * waveSize;
  waveTarget = Vec2(screen.x + screen.width, screen.y) + waveDirection * waveSize;
  isWaveInProgress = true;
}

void AvatarVavavevField::UpdateWave() {
  const Vec2 toTarget = waveTarget - wavePoint;
  const float step = kWaveSpeed * Time::Delta();
  // Ending within one step prevents overshoot, and also keeps normalize below from getting a zero
  // vector. Scales are put back to exactly 1 here because no later tick touches them.
  if (glm::length(toTarget) <= step) {
    isWaveInProgress = false;
    for (Ref<Node> face : vavavevFaces) face->SetLocalScale(Vec3(1));
    return;
  }
  wavePoint += glm::normalize(toTarget) * step;
  for (Ref<Node> face : vavavevFaces) {
    // Distance is measured along the wave direction only, so faces on a line across it swell
    // together. At half a waveSize from the crest, a face is halfway to full swell.
    const float distance = std::abs(glm::dot(XY(face->Position()) - wavePoint, waveDirection));
    face->SetLocalScale(Vec3(WaveSwell(1, kWaveSwell, std::max(1 - distance / waveSize, 0.f))));
  }
}

void AvatarInterfaceBackground::OnEditorValidate() {
  KeloView::OnEditorValidate();
  if (!BackgroundNineSlice) return;
  backgroundView = BackgroundNineSlice->GetComponent<KeloView>();
  if (backgroundView && backgroundView->rect) floorBaseHeight = backgroundView->rect->GetHeight();
}

// Raises the panel to the safe area's bottom and stretches its mesh down to the screen's edge.
// With an inset of 0.5 and a base height of 2, the mesh is 2.5 high and its centre drops 0.25,
// which leaves the top edge level with the raised panel's.
void AvatarInterfaceBackground::AdaptToScreenSize(const Rect& interfaceRect, const Rect& screenRect) {
  OnEditorValidate();
  if (!backgroundView || !BackgroundNineSlice) return;
  const float inset = interfaceRect.y - screenRect.y;
  backgroundView->SetUIPositionY(inset);
  // Read after the panel has moved, since the centre has to include the inset.
  const Vec2 center = backgroundView->rect->GetVudizCenter() - Vec2(0, inset / 2);
  BackgroundNineSlice->ResizeMesh(Bounds::FromSize({center.x, center.y, BackgroundNineSlice->node()->Position().z},
                                                   {screenRect.width, floorBaseHeight + inset, 0}));
}

namespace AvatarInterfaceTransitionDriver {

namespace {

constexpr float kFirstStepWait = 0.25f, kExpandTime = 0.5f, kSmokeWait = 0.2f, kMoveTime = 0.5f;
constexpr float kButtonsHideTime = 0.2f, kStepWait = 0.2f, kMenuShowTime = 0.5f, kPaletteWait = 0.5f;
constexpr float kBackTime = 0.3f;
const Vec3 kCustomizationScale{1.3f, 1.3f, 1};

/// Where the anchor stands at the point: its UI position counts from its own anchor on the parent.
Vec2 ToAnchorUI(Ref<KeloView> anchor, Vec2 world) { return anchor->TransformVudizToUIPosition(WithZ(world)); }

}  // namespace

// Parameters are taken by value because the coroutine outlives the call and keeps its own copies
// across the waits. After the first frame it takes about 1.35 seconds, or 1.15 without the
// particle effect.
Routine TransitionToCustomization(Ref<AvatarPaletteController> paletteController,
                                  Ref<AvatarCategoryListController> categoryListController,
                                  Ref<AvatarSlotsView> slotsView, Ref<AvatarVavavevField> vavavevBackground,
                                  Ref<KeloView> mannequinAnchor, IDcomponent characterID,
                                  Ref<ParticleSystem> particleEffect, Vec2 mannequinEndPosition) {
  AvatarInterfaceManager::Instance->SetIsTransitioning(true);
  if (vavavevBackground) vavavevBackground->DoWave();
  co_await NextFrame();
  if (slotsView && slotsView->SlotsController) slotsView->SlotsController->SetFocusedSlot(-1);
  co_await Seconds{kFirstStepWait};
  if (mannequinAnchor) mannequinAnchor->node()->SetActive(true);
  if (particleEffect) {
    particleEffect->Stop();
    particleEffect->Play();
  }
  const Vec2 spot = slotsView ? slotsView->ExpandSlot(characterID, kExpandTime) : Vec2();
  if (mannequinAnchor) {
    // The mannequin first stands over the expanded slot, at scale 1 since an earlier visit may
    // have left it enlarged. Without a slots view it goes straight to its end position.
    mannequinAnchor->SetUIPosition(slotsView ? ToAnchorUI(mannequinAnchor, spot) : mannequinEndPosition);
    mannequinAnchor->node()->SetLocalScale(Vec3(1));
  }
  if (particleEffect) co_await Seconds{kSmokeWait};
  if (mannequinAnchor) {
    UI::DOMove(mannequinAnchor, mannequinEndPosition, kMoveTime);
    Tweens::Scale(mannequinAnchor->node(), kCustomizationScale, kMoveTime);
  }
  if (slotsView && slotsView->SlotsButtons()) slotsView->SlotsButtons()->Hide(kButtonsHideTime);
  co_await Seconds{kStepWait};
  if (categoryListController) categoryListController->Show(kMenuShowTime);
  co_await Seconds{kStepWait};
  if (paletteController) paletteController->Show(kMenuShowTime);
  // As long as the palette's own show time, so the flag drops only once the menus have had time to
  // arrive. The slots are hidden just before that.
  co_await Seconds{kPaletteWait};
  if (slotsView) slotsView->SetVisible(false);
  AvatarInterfaceManager::Instance->SetIsTransitioning(false);
}

Routine TransitionToSlots(Ref<AvatarPaletteController> paletteController,
                          Ref<AvatarCategoryListController> categoryListController, Ref<AvatarSlotsView> slotsView,
                          Ref<AvatarVavavevField> vavavevBackground, Ref<KeloView> mannequinAnchor,
                          IDcomponent characterID) {
  AvatarInterfaceManager::Instance->SetIsTransitioning(true);
  // The slots must be visible again before the mannequin shrinks back onto one of them.
  if (slotsView) slotsView->SetVisible(true);
  if (vavavevBackground) vavavevBackground->DoWave();
  const Vec2 spot = slotsView ? slotsView->ContractSlot(characterID, kBackTime) : Vec2();
  if (mannequinAnchor) {
    if (slotsView) UI::DOMove(mannequinAnchor, ToAnchorUI(mannequinAnchor, spot), kBackTime);
    Tweens::Scale(mannequinAnchor->node(), Vec3(1), kBackTime);
  }
  if (categoryListController) categoryListController->Hide(kBackTime);
  if (paletteController) paletteController->Hide(kBackTime);
  co_await Seconds{kBackTime};
  if (slotsView && slotsView->SlotsButtons()) slotsView->SlotsButtons()->Show(kBackTime);
  // Switched off only after the wait, when the move and the scaling have had their full time.
  if (mannequinAnchor) mannequinAnchor->node()->SetActive(false);
  if (slotsView && slotsView->SlotsController) {
    // If no slot holds the character, the focus is left as it was.
    if (AvatarSlotController* slot = slotsView->SlotsController->GetSlotController(characterID))
      slotsView->SlotsController->SetFocusedSlot(slot->SlotIndex);
  }
  AvatarInterfaceManager::Instance->SetIsTransitioning(false);
}

}  // namespace AvatarInterfaceTransitionDriver
