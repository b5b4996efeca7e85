/*
 * Listens to the sound output's Played event from construction to destruction and keeps the names
 * of the clips, so that a caller can ask what was heard.
 */
#include "tools/drive/Ears.h"

#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSource.h"
#include "tools/drive/Expectation.h"

namespace drive {
namespace {

constexpr std::string_view kSoundFolder = "Sounds/";

/// The one that hears, as the sound output has one event for everyone.
Ears* listening = nullptr;

}  // namespace

// listening is set whenever the event calls this, because the constructor sets it before
// subscribing and the destructor clears it after unsubscribing.
void Ears::Hear(Ref<SoundSource> source) { listening->Note(source); }

Ears::Ears() {
  if (listening) throw std::logic_error("the game has one pair of ears");
  listening = this;
  SoundOutput::Played.Add(&Hear);
}

Ears::~Ears() {
  SoundOutput::Played.Remove(&Hear);
  listening = nullptr;
}

bool Ears::Heard(std::string_view sound) const {
  return std::ranges::any_of(heard_, [&](const std::string& clip) { return IsSoundCalled(clip, sound); });
}

std::string Ears::Listing() const {
  std::string list;
  for (const std::string& name : heard_) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

void Ears::Note(Ref<SoundSource> source) {
  if (!source || !source->Clip) return;
  // A clip without a resource path goes by its own name.
  std::string name = source->Clip->ResourcePath().empty() ? source->Clip->Name : source->Clip->ResourcePath();
  if (name.starts_with(kSoundFolder)) name.erase(0, kSoundFolder.size());
  heard_.push_back(std::move(name));
}

}  // namespace drive
