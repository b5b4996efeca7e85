#pragma once

#include "graphics/GraphicsForward.h"
#include "kit/view/KeloButton.h"

class KeloView;
class MapQuickNavigation;

/// One district's button on the quick-navigation bar: a tap takes the bar, and with it the map, to the district.
class MapNavigationButton : public Behaviour, public IKeloButtonListener {
 public:
  Ref<SVGMeshComponent> meshComponent;  ///< The district's icon.
  Ref<KeloButton> button;
  int Index = 0;  ///< A looped district index.

  void Init(Ref<MapQuickNavigation> navigation, int index);
  Ref<SVGMeshComponent> GetMeshComponent() const { return meshComponent; }
  Ref<KeloButton> GetButton() const { return button; }
  Ref<KeloView> GetView();
  void ButtonTapped(Ref<KeloButton> tapped) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<MapQuickNavigation> quickNavigation;
  Ref<KeloView> view;
};
