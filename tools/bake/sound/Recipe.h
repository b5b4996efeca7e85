#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake::sound {

/// Frequencies in Hz, spread evenly over a note and joined by glides. Empty when not in use.
using Glide = std::vector<double>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A slow swing of pitch or volume.
struct Wobble {
  double rate = 0;  ///< Hz.
  double depth = 0;
};

/// One oscillator with its filters and envelope. An instrument is a stack of these.
struct Layer {
  Wave wave = Wave::Sine;
  Glide pitch{440};
  double ratio = 1;  ///< Multiplies the pitch: an overtone.
  double gain = 1;
  double attack = 0.004;  ///< Seconds.
  double decay = 0;       ///< Seconds to die away; 0 holds the note for its length.
  double release = 0.04;  ///< Seconds.
  Wobble vibrato;         ///< Depth in semitones.
  Wobble tremolo;         ///< Depth from 0 to 1.
  Glide lowpass, highpass, bandpass;
  double q = 0.7;
  Glide firstFormant, secondFormant;
};

struct Note {
  double start = 0;   ///< Seconds.
  double length = 0;  ///< Seconds; 0 when the part gives none.
  double pitch = 0;   ///< Hz; 0 keeps the instrument's own.
};

/// An instrument and what it plays.
struct Part {
  std::vector<Layer> layers;
  std::vector<Note> notes;
  int scatter = 0;    ///< When positive, the notes are played this many times at random moments.
  double over = 0;    ///< Seconds that the scattering covers.
  double spread = 0;  ///< Semitones by which each scattered copy may stray.
};

struct Recipe {
  std::string name;
  std::string origin;  ///< "file:line", for errors.
  std::vector<Part> parts;
  double loop = 0;       ///< Seconds; 0 for a one-shot.
  double level = -20;    ///< dB of full scale, RMS of the loudest moment.
  double room = 0;       ///< Share of reverberation.
  double transpose = 0;  ///< Semitones.
};

/// Reads and checks a recipe file. Each variant of a sound becomes a recipe of its own.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace bake::sound
