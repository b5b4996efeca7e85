#pragma once

#include "engine/Engine.h"

class Item;
class MeshFader;

/// A dance floor whose tiles light up, one or two at a time, to the tempo of the song chosen on an arcade radio.
class ArcadeRadioDancefloor : public Behaviour {
 public:
  struct DanceFloorSetting {
    float Tempo = 0;           ///< Seconds between changes; 0 leaves the floor dark.
    float TwoTilesChance = 0;  ///< 0 to 1.
  };

  Ref<Item> radio;                   ///< Its step frame is the song.
  List<DanceFloorSetting> settings;  ///< One for each song.
  List<Ref<MeshFader>> tiles;

  void SwitchedSong();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void LightNextTiles();

  DanceFloorSetting setting;
  float timePassed = 0;
};
