#pragma once

#include "engine/Engine.h"
#include "graphics/animation/UISvg.h"
#include "graphics/svg/SVGMeshResource.h"

class SeasonalScene;

/// The button that hides and shows a season's decorations. Content binds its pointer events to the three handlers.
class SeasonalToggleButton : public Behaviour {
 public:
  static constexpr float BIG_SCALE = 1.2f;
  static constexpr float DEFAULT_SCALE = 1;

  struct SeasonalIconHolder {
    std::string SeasonalID;
    SVGMeshResource::Reference OnIcon, OffIcon;
  };

  List<SeasonalIconHolder> icons;      ///< The first also serves seasons that have none.
  Ref<UISvg> onIconMesh, offIconMesh;  ///< In the location's bar, which draws interface graphics.

  void Refresh(Ref<SeasonalScene> scene);
  const SeasonalIconHolder& GetIconsForSeason(const std::string& seasonID) const;

  void OnEnter() { hasTouch = true; }
  void OnExit() { hasTouch = false; }
  void OnRelease();

 private:
  void Tick() override;

  bool hasTouch = false;
  Ref<SeasonalScene> seasonalScene;
};
