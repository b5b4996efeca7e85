#pragma once

#include "engine/Engine.h"

class CropGrower;

/// A point of the start screen tractor's route, by a planting hole or, to empty the harvest, by none.
class TractorStop : public Behaviour {
 public:
  Ref<CropGrower> Grower;
};
