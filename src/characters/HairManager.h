#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// A scene's catalogue of haircuts, to pick random ones from.
class HairManager : public Behaviour {
 public:
  enum class Style { Short, Long, Crazy, Beard };

  struct Haircut {
    bool CanDye = true;
    Ref<MeshAnimationAsset> hairAsset, hairBackAsset;
    bool HidesEars = false;
  };

  List<Haircut> ShortHaircuts, LongHaircuts, CrazyHaircuts, Beards;
  // How many of each style the start screen's parade picks from.
  int cityShortHaircutsClamp = -1, cityLongHaircutsClamp = -1, cityCrazyHaircutsClamp = -1;

  /// Empty in a scene without one.
  static Ref<HairManager> Instance();
  static Style GetHairStyle(std::string_view category);

 private:
  static inline Ref<HairManager> instance_;
};
