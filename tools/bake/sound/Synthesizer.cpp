#include "Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "Recipe.h"

namespace bake::sound {
namespace {

using Samples = std::vector<double>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPitch = 0.45 * kSampleRate;
constexpr size_t kControlBlock = 16;  ///< Samples between updates of pitch, filters and envelope.
constexpr double kBedOverlap = 0.5;   ///< Seconds by which the end of a steady sound fades into its start.
constexpr double kPeakLimit = 0.5;
constexpr double kInaudible = 0.0003;

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
double SecondsAt(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

/// From 0 to 1. The standard distributions may differ between libraries; the generator itself does not.
double Chance(std::mt19937& random) { return static_cast<double>(random()) / 4294967296.0; }

double GlideAt(const Glide& glide, double progress) {
  const double position = std::min(progress, 1.0) * static_cast<double>(glide.size() - 1);
  const auto index = static_cast<size_t>(position);
  if (index + 1 >= glide.size()) return glide.back();
  return glide[index] * std::pow(glide[index + 1] / glide[index], position - std::floor(position));
}

/// A state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
 public:
  struct Output {
    double low, band, high;
  };

  void Tune(double cutoff, double q) {
    slope = std::tan(kTurn / 2 * std::min(cutoff, kHighestPitch) / kSampleRate);
    damping = 1 / q;
    scale = 1 / (1 + slope * (slope + damping));
  }

  /// Tunes to a point of `glide`, and says whether the filter is in use at all.
  bool Follow(const Glide& glide, double progress, double shift, double q) {
    if (!glide.empty()) Tune(GlideAt(glide, progress) * shift, q);
    return !glide.empty();
  }

  Output Run(double input) {
    const double band = scale * (bandState + slope * (input - lowState));
    const double low = lowState + slope * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return {low, damping * band, input - damping * band - low};
  }

 private:
  double slope = 0, damping = 1, scale = 1, bandState = 0, lowState = 0;
};

/// A sawtooth whose jump is rounded over two samples, against aliasing.
double SmoothSaw(double phase, double step) {
  const double saw = 2 * phase - 1;
  if (phase < step) return saw + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return saw - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return saw;
}

double Oscillate(Wave wave, double phase, double step, std::mt19937& random) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTurn * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Square: return (SmoothSaw(phase, step) - SmoothSaw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step)) * 0.7;
    case Wave::Saw: return SmoothSaw(phase, step);
    case Wave::Noise: return (2 * Chance(random) - 1) * 2;
  }
  return 0;
}

double EnvelopeAt(const Layer& layer, double time, double length) {
  const double rise = std::min(time / layer.attack, 1.0);
  const double fall = std::clamp(1 - (time - length) / layer.release, 0.0, 1.0);
  double volume = std::sin(kTurn / 4 * rise) * std::sin(kTurn / 4 * fall);
  // Overlapping fades must add up to one: in power for noise, in amplitude for tones.
  if (layer.wave != Wave::Noise) volume *= volume;
  if (layer.decay > 0) volume *= std::pow(0.005, time / layer.decay);
  return layer.gain * volume * (1 - layer.tremolo.depth * (0.5 + 0.5 * std::cos(kTurn * layer.tremolo.rate * time)));
}

/// Adds one note of one layer to the mix. `shift` multiplies its pitch and its filters.
void PlayLayer(Layer layer, Note note, double shift, double loop, std::mt19937& random, Samples& mix) {
  if (note.pitch > 0) layer.pitch = {note.pitch};
  if (layer.decay > 0) {
    note.length = layer.decay;
  } else if (note.length == 0) {
    note.length = loop;
    layer.attack = layer.release = kBedOverlap;
    // Whole cycles, so that the overlapping ends are in phase.
    layer.pitch = {std::round(layer.pitch.front() * layer.ratio * shift * loop) / (loop * layer.ratio * shift)};
  }
  const size_t first = SampleCount(note.start), count = SampleCount(note.length + layer.release);
  mix.resize(std::max(mix.size(), first + count + kControlBlock));

  SweptFilter low, high, band, firstFormant, secondFormant;
  double phase = 0, volume = 0;
  for (size_t block = 0; block < count; block += kControlBlock) {
    const double time = SecondsAt(block), progress = time / note.length;
    const double vibrato = std::exp2(layer.vibrato.depth / 12 * std::sin(kTurn * layer.vibrato.rate * time));
    const double pitch = GlideAt(layer.pitch, progress) * layer.ratio * shift * vibrato;
    const double step = std::min(pitch, kHighestPitch) / kSampleRate;
    const double goal = pitch < kHighestPitch ? EnvelopeAt(layer, SecondsAt(block + kControlBlock), note.length) : 0;
    const double volumeStep = (goal - volume) / kControlBlock;
    const bool useLow = low.Follow(layer.lowpass, progress, shift, layer.q);
    const bool useHigh = high.Follow(layer.highpass, progress, shift, layer.q);
    const bool useBand = band.Follow(layer.bandpass, progress, shift, layer.q);
    const bool useMouth = firstFormant.Follow(layer.firstFormant, progress, 1, 4);
    secondFormant.Follow(layer.secondFormant, progress, 1, 6);
    double* out = &mix[first + block];
    for (size_t i = 0; i < kControlBlock; ++i) {
      double sample = Oscillate(layer.wave, phase, step, random);
      if (useMouth) sample = 2 * firstFormant.Run(sample).band + 1.2 * secondFormant.Run(sample).band;
      if (useBand) sample = band.Run(sample).band;
      if (useHigh) sample = high.Run(sample).high;
      if (useLow) sample = low.Run(sample).low;
      volume += volumeStep;
      out[i] += sample * volume;
      phase += step;
      if (phase >= 1) phase -= 1;
    }
  }
}

void PlayPart(const Part& part, const Recipe& recipe, std::mt19937& random, Samples& mix) {
  for (int copy = 0; copy < std::max(part.scatter, 1); ++copy) {
    double delay = 0, semitones = recipe.transpose, gain = 1;
    if (part.scatter > 0) {
      // One copy in each equal share of the time, so that there are neither gaps nor heaps.
      delay = part.over * (copy + Chance(random) * (copy == 0 ? 0.1 : 1)) / part.scatter;
      semitones += part.spread * (2 * Chance(random) - 1);
      gain = 0.45 + 0.55 * Chance(random);
    }
    for (Layer layer : part.layers) {
      layer.gain *= gain;
      for (Note note : part.notes) {
        note.start += delay;
        PlayLayer(layer, note, std::exp2(semitones / 12), recipe.loop, random, mix);
      }
    }
  }
}

/// A small warm room: damped echoes side by side, then smeared by all-pass delays.
void AddRoom(Samples& mix, double share) {
  constexpr double kTailSeconds = 1.6, kFeedback = 0.8, kDamping = 0.55, kSmear = 0.5;
  mix.resize(mix.size() + SampleCount(kTailSeconds));
  Samples wet(mix.size()), line(mix.size());
  for (const size_t delay : {811u, 937u, 1031u, 1129u, 1237u}) {
    double damped = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      const double echo = i < delay ? 0 : line[i - delay];
      damped += kDamping * (echo - damped);
      line[i] = mix[i] + kFeedback * damped;
      wet[i] += echo / 4;
    }
  }
  for (const size_t delay : {401u, 163u}) {
    for (size_t i = 0; i < mix.size(); ++i) {
      const double echo = i < delay ? 0 : line[i - delay];
      line[i] = wet[i] + kSmear * echo;
      wet[i] = echo - kSmear * line[i];
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += share * wet[i];
}

/// Takes away rumble and hiss.
void Mellow(Samples& mix) {
  mix.resize(mix.size() + SampleCount(0.1));
  SweptFilter rumble, hiss;
  rumble.Tune(45, 0.7);
  hiss.Tune(7000, 0.6);
  for (double& sample : mix) sample = hiss.Run(rumble.Run(sample).high).low;
}

/// Lays whatever rings past the end of a loop over its start, which leaves no seam.
void FoldIntoLoop(Samples& mix, size_t length) {
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void SetLevel(Samples& mix, const Recipe& recipe) {
  const size_t window = SampleCount(recipe.loop > 0 ? 0.4 : 0.1);
  double energy = 0, loudest = 0, peak = 0;
  for (size_t i = 0; i < mix.size(); ++i) {
    energy += mix[i] * mix[i] - (i < window ? 0 : mix[i - window] * mix[i - window]);
    loudest = std::max(loudest, energy);
    peak = std::max(peak, std::abs(mix[i]));
  }
  if (peak == 0) throw std::runtime_error(recipe.origin + ": '" + recipe.name + "' is silent");
  const double rms = std::sqrt(loudest / static_cast<double>(window));
  const double gain = std::min(std::pow(10, recipe.level / 20) / rms, kPeakLimit / peak);
  for (double& sample : mix) sample *= gain;
}

}  // namespace

std::vector<double> Synthesize(const Recipe& recipe) {
  std::seed_seq seed(recipe.name.begin(), recipe.name.end());
  std::mt19937 random(seed);
  Samples mix;
  for (const Part& part : recipe.parts) PlayPart(part, recipe, random, mix);
  if (recipe.room > 0) AddRoom(mix, recipe.room);
  Mellow(mix);
  if (recipe.loop > 0) FoldIntoLoop(mix, SampleCount(recipe.loop));
  SetLevel(mix, recipe);
  if (recipe.loop == 0)
    while (mix.size() > 1 && std::abs(mix.back()) < kInaudible) mix.pop_back();
  return mix;
}

}  // namespace bake::sound
