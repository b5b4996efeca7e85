#pragma once

#include "engine/Engine.h"
#include "engine/ui/Pointers.h"

namespace engine {
class UiRect;
}

class EndlessScrollerTarget;

/// What a cell of an endless scroller hands on to the scroller that owns it.
class IEndlessScrollerController {
 public:
  virtual ~IEndlessScrollerController() = default;
  virtual void BeginDrag(const PointerEvent& event) = 0;
  virtual void Drag(const PointerEvent& event) = 0;
  virtual void EndDrag() = 0;
  virtual void ItemClicked(Ref<EndlessScrollerTarget> target) = 0;
  virtual void ClickedScrollerArea() = 0;
};

/// A cell of an endless scroller, or the area around its cells. A drag that starts on a cell scrolls the strip.
class EndlessScrollerTarget : public Behaviour, public IPointerPressHandler, public IDragHandler {
 public:
  bool IsAreaTarget = false;
  int RepresentedItemIndex = 0;

  /// `owner` is a behaviour; its cells hear nothing once it is gone.
  void Init(IEndlessScrollerController* owner);
  void Refresh(int itemIndex) { RepresentedItemIndex = itemIndex; }
  Ref<UiRect> RectTransform();

  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// The owner, reached only while `ownerObject` lives.
  IEndlessScrollerController* Controller() const { return ownerObject ? controller : nullptr; }

  IEndlessScrollerController* controller = nullptr;
  Ref<Object> ownerObject;
  Ref<UiRect> rectTransform;
};
