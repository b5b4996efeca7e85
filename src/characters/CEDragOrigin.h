#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Pointers.h"
#include "graphics/svg/SVGMeshResource.h"

namespace engine {
class UiRect;
}
class CEDragApplier;
class CEMenu;
class CEMenuAnalyticsFacade;
class CEMenuAudioFacade;

/// An icon of the expression menu. It stretches after a finger, until a copy of it tears off.
class CEDragOrigin : public Behaviour, public IPointerPressHandler, public IDragHandler {
 public:
  static constexpr float SHOW_TIME = 0.35f;
  static constexpr float HIDE_TIME = 0.26f;

  Ref<UiRect> Hider;               ///< Sinks to hide the icon.
  Ref<UiRect> ConnectedDragMover;  ///< Stretches.
  Ref<UiRect> DragRect;            ///< The parent of the copies that are torn off.
  Ref<UISvg> TargetImage;
  Ref<UiRect> DashedLine;
  bool DontDisableHideObjectWhenAnimateOut = false;
  Ref<CEDragApplier> DragApplierTemplate;

  void Init(CharacterExpression expression, const SVGMeshResource::Reference& drawing);
  void Show(float delay, float time = SHOW_TIME);
  void Hide(bool directly, float delay = 0, float time = HIDE_TIME);
  void SwipeBetweenPanelsSwoosh(bool left);
  void SetDetachable(bool detachable);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnFirstFrame() override;

 private:
  /// One finger's drag. Positions are screen pixels.
  struct DragContainer {
    enum class DragState { Connected, Released };

    Ref<CEDragApplier> Applier;
    Vec2 OriginalPosition, Position;
    Vec2 Offset;  ///< Lifts a torn-off copy clear of the finger.
    DragState State = DragState::Connected;
    int NumApplications = 0;
  };

  void Tick() override;
  /// Tells whether a sideways pull turned the page, which ends the drag.
  bool Pull(DragContainer& drag);
  void Stretch(Vec2 direction, float pull);
  void TearOff(DragContainer& drag);
  void Carry(DragContainer& drag);
  std::optional<int> ConnectedPointer() const;
  void RemoveConnectedDrag();
  void ReturnToOriginalState(bool easeIn);
  void OnMenuClosed();

  CharacterExpression expression_ = CharacterExpression::Neutral;
  SVGMeshResource::Reference sprite_;
  Ref<CEMenu> menu_;
  Ref<CEMenuAudioFacade> audioFacade_;
  Ref<CEMenuAnalyticsFacade> analyticsFacade_;
  Table<int, DragContainer> activeDrags_;  ///< By pointer id.
  Tween returnToPositionTween_, returnToRotationTween_, showHideTween_, swipeAnimationTween_;
  bool detachable_ = false;
};
