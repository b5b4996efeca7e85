#pragma once

#include "presentation/sound/MusicBeats.h"

class Squash;

/// The globe map's song: buildings squash to its beat in turn, and everything that sways keeps its time.
class MapMusic : public MusicBeats {
 public:
  float MaxVolume = 1;
  List<Ref<Squash>> Squashes;

 protected:
  void OnCreate() override;
  void Tick() override;
  void Beat(int beat) override;
  void OnUpdate() override;

 private:
  void Silence();

  int currentSquashIndex = 0;
};
