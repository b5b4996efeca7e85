#pragma once

/// Something that moves to the music; see `MusicBeats::AddListener`.
class IBeatListener {
 public:
  virtual ~IBeatListener() = default;

  /// `beatCount` is the beat's index within the loop.
  virtual void Beat(int beatCount) = 0;
};
