#pragma once

#include "engine/Engine.h"

class AudioParams;

/// Keeps sounds that share a key in step, so that two radios switched on apart sound as one.
class SyncedAudio {
 public:
  bool enabled = false;
  std::string key;
  int SyncKey = 0;  ///< Deprecated; stands in for an empty `key`.

  static inline Table<std::string, List<Ref<AudioParams>>> AllSyncs;

  /// Right after the request has started.
  void OnAudioStart(Ref<AudioParams> request);
  /// Right before it is stopped.
  void OnAudioStop();

 private:
  Ref<AudioParams> audioParams;
};
