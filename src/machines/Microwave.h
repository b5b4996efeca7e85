#pragma once

#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
class Item;
class SceneLamp;
class VudizSurface;

/// A microwave: switched on with something on its plate, it hums, lights up and shows its display for a run, and
/// switched off during a run it stops with a ding and stays lit inside.
class Microwave : public Behaviour {
 public:
  Ref<EffectObject> doorObject;  ///< Its switch starts and stops a run.
  Ref<Item> item;                ///< Or an item whose own switch does.
  Ref<VudizSurface> surface;     ///< The plate.
  Ref<SceneLamp> lamp;           ///< The light inside.
  Ref<Node> display, onMesh;
  float timeOn = 5.5f;  ///< Seconds of a run.
  PlayRandomClip onSound, doneSound;

  float Timer() const { return timer_; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  void TurnOnMicrowave(bool silently, bool remotely);
  void TurnOffMicrowave(bool silently, bool remotely);
  void Listen(bool listen);
  void Light(bool on);

  float timer_ = 0;
};
