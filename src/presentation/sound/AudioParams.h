#pragma once

#include "engine/Engine.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"

struct AudioParameters;

/// A request for a sound: a clip with its settings, on the object that it belongs to. Hand it to
/// `AudioManager::Play`, and keep it if the sound is to be stopped or faded.
class AudioParams : public Behaviour {
 public:
  enum class SoundEvents { Pickup, DropDown, Tap, ToggleOn, ToggleOff, ToggleOnOff, Custom };
  /// Low-end devices load by path only what is of high importance.
  enum class AudioImportance { None = 0, Low = 1, High = 1000 };

  static constexpr int kDefaultPriority = 127;
  static constexpr int kBackgroundPriority = 255;

  Ref<SoundClip> clip;        ///< Read it through `Clip`.
  std::string AudioClipPath;  ///< Loaded when there is no clip.
  SoundEvents SoundEvent = SoundEvents::Custom;
  bool Force2D = true;
  bool Loop = false;
  AudioImportance Importance = AudioImportance::None;
  float Volume = 1;
  float Pitch = 1;
  Vec2 PitchVariation;  ///< Each play adds a random amount between x and y to the pitch.
  float Delay = 0;      ///< Seconds.
  float MaxDistance = 60;
  float MinDistance = 4;
  int Priority = kDefaultPriority;  ///< Lower matters more.
  float Pan = 0;
  float DopplerLevel = 0;
  float Spread = 113;  ///< Degrees.
  float SpatialBlend = 1;
  std::string Category;  ///< A label for the caller's own use.
  bool Temp = false;     ///< Destroyed when it stops.
  bool Unload = true;    ///< Whether the clip may be released when it stops.

  Ref<Node> Emitter;
  Ref<SoundSource> Source;    ///< While it plays.
  double LastTimePlayed = 0;  ///< Real seconds.

  /// Those that hold a source, oldest first.
  static inline List<Ref<AudioParams>> AllActiveParams;

  // These make `Temp` requests. They give none for a path that a low-end device skips, and throw for one that does
  // not load. Without an emitter, the sound comes from the main camera.
  static Ref<AudioParams> Create(Ref<SoundClip> clip, Ref<Node> emitter = {}, float volume = 1, bool force2D = true,
                                 bool loop = false, float delay = 0, float pitch = 1, Vec2 pitchVariations = {},
                                 float maxDistance = 60, float minDistance = 3, float pan = 0, float dopplerLevel = 0,
                                 float spread = 113, std::string category = {}, std::string path = {},
                                 AudioImportance importance = AudioImportance::None);
  static Ref<AudioParams> CreateForEmitter(Ref<Node> emitter, const AudioParameters& parameters);
  static Ref<AudioParams> CreateFromParameters(const AudioParameters& parameters);
  static Ref<AudioParams> CreateCopy(Ref<AudioParams> original);

  Ref<SoundClip> Clip();
  void SetClip(Ref<SoundClip> newClip) { clip = newClip; }
  bool IsPlaying() const { return Source && Source->IsPlaying(); }

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
};
