#pragma once

#include "presentation/sound/PlayRandomClip.h"
#include "tappables/ObjectTrigger.h"
#include "tappables/TappableObject.h"

class Item;
class SceneLamp;
class TouchInputParser;

/// A spirit board with a hidden picture: a tap while its planchette touches it (or lies on it) reveals the picture or
/// hides it again, and a tap without one only sighs. Its effects may dim every light of the location meanwhile.
class OuijaBoard : public ObjectTrigger {
 public:
  /// What a tap does, from its start to its end.
  struct StateEffect {
    float Delay = 1;  ///< Seconds before its end.
    float CurrentTimeRunning = 0;
    float OwnLightBrightness = 1;
    bool ShouldSetAllLightsStates = false;
    TappableObject::StateEnum LightStateToSetTo = TappableObject::StateEnum::Off;
    Vec2 LightChangeDelayRange;  ///< Seconds, the least and the most.
    PlayRandomClip Sound;
    bool ShouldRevealHideTransform = false;  ///< At its end a reveal shows the picture (true) or hides it.
    List<Ref<ParticleSystem>> Particles;
    Ref<Node> ParticlesToSpawnOnTouchedTriggers;  ///< A particle template, or none.
    bool HasPlayedEffects = false;

    void PlayEffects();
    bool IsPlayingEffects() const;
  };

  /// Where a hidden picture waits; (0, 0) shows it.
  static inline Vec2 hiddenLocalPosition{0, 100};

  Ref<Node> hideTransform;
  Ref<TouchInputParser> touchParserToLock;
  float ownLightBrightnessDefault = 1;
  StateEffect effectOnFail, effectOnReveal, effectOnHide;

  Ref<Item> item;
  StateEffect* currentEffect = nullptr;
  bool canBeTapped = true;
  bool isHideTransformHidden = true;
  List<Ref<SceneLamp>> cachedSceneLamps;
  List<TappableObject::StateEnum> cachedSceneLampStates;
  List<Ref<Item>> cachedItemLights;
  List<TappableObject::StateEnum> cachedItemLightStates;

  void OnTap();
  bool CanHideOrReveal() const;
  void SetHideTransformVisibility(bool hide);
  void CacheLightStates();
  void ResetAllLightStates(bool ignored = false);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  void LateTick() override;
  void RunEffect(StateEffect& effect);
  void SpawnOnTouchedTriggers(const StateEffect& effect);
  void SetOwnBrightness(float brightness);

  bool lightsHeld_ = false;  ///< From a light-switching tap until its lights are put back.
};
