#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioParameters.h"

class CameraTrigger;
class EffectObject;
class Sun;
namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

/// The comet ride: at its button the seat shakes, shoots up into the sky with a jolting climb, has its photo taken
/// at the top under a sky of the day's or night's colours, falls back into the crater with a crash that shakes the
/// view, and rises to rest again with a bounce.
class CometCrater : public ComponentContainer {
 public:
  class SerializableCometCrater;
  enum class CometCraterState { None = 0, MovingUp = 1, MovingDown = 2, MovingBackUp = 3, Finished = 4 };

  CometCraterState state = CometCraterState::None;
  Ref<Node> couch;  ///< The seat, with a shake of its own; it moves along its local y.
  Ref<CameraTrigger> cameraTrigger;
  Ref<Node> screenshotPosition;
  Ref<Node> glowGradient;
  float defaultPosition = 0, topPosition = 10, bottomPosition = -1;
  float topGradientPos = 0, bottomGradientPos = -1;
  Ref<EffectObject> playButton;
  float delay = 1;  ///< Seconds of the current pause.
  float delayCounter = 0;
  float speed = 0;  ///< Units a second; in the last bounce, its height.
  float moveUpAcceleration = 3;
  float moveUpMaxSpeed = 10;
  float fallAcceleration = 5;
  float jaggednessFrequency = 0.2f;  ///< Seconds.
  Ref<ParticleSystem> rocksParticles;
  AudioParameters introSfx, upLoopSfx, downLoopSfx, crashSfx, outtroSfx;
  Ref<AudioParams> loopAudioParams;
  Ref<MeshRenderer> skyMeshFilter;
  Ref<Sun> sun;

  void Play(bool silently, bool remotely);
  void MoveUp();
  void MoveDown();
  void Finished();
  void UpdateSoundLoopVolume();
  void UpdateSkyMeshColors();
  static float Elastic(float progress);
  static float BackOut(float progress);

  void OnEditorValidate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void Tick() override;
  void Loop(const AudioParameters& sound);
  void Sound(const AudioParameters& sound);
  float CouchY() const;
  void SetCouchY(float y);
  void SetGlowY(float y);
  void FreeButton(bool free);
};

class CometCrater::SerializableCometCrater : public ComponentContainer::SerializableBaseCC {
 public:
  int state = 0;
  float couchPosY = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
