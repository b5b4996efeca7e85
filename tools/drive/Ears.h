#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class SoundSource;
}

namespace drive {

/// Notes the name of every clip that the game plays: "pop-2" for the sound "Sounds/pop-2".
class Ears {
 public:
  Ears();
  ~Ears();
  Ears(const Ears&) = delete;

  /// Whether the sound, or one of its numbered variants, was played since the last `Forget`.
  bool Heard(std::string_view sound) const;
  void Forget() { heard_.clear(); }
  /// The names heard, in order, repeats and all.
  const std::vector<std::string>& Names() const { return heard_; }
  /// What was heard, for a message.
  std::string Listing() const;

 private:
  static void Hear(Ref<engine::SoundSource> source);
  void Note(Ref<engine::SoundSource> source);

  std::vector<std::string> heard_;
};

}  // namespace drive
