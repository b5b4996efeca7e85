/*
 * Turns a YAML sound file into recipes in plain units: note names become Hz, beats become seconds,
 * and each use of an instrument becomes a copy of its layers. ReadRecipes runs ReadRecipeFile on
 * the shared instruments and then on the file itself, with one Instruments map filled along the
 * way. AddSound builds each sound from PartIn, which takes its layers from LayersIn and its notes
 * from PhraseIn. Faults are thrown as YAML exceptions that carry a position, and ReadRecipeFile
 * turns them into errors with file and line.
 */
#include "Recipe.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bake::sound {
namespace {

using Instruments = std::map<std::string, std::vector<Layer>>;

constexpr double kLongestSound = 120;

const std::map<std::string, Wave> kWaveNames = {{"sine", Wave::Sine},
                                                {"triangle", Wave::Triangle},
                                                {"square", Wave::Square},
                                                {"saw", Wave::Saw},
                                                {"noise", Wave::Noise}};

/// The two lowest resonances of a small mouth, in Hz.
const std::map<char, std::pair<double, double>> kVowelFormants = {{'a', {900, 1400}}, {'e', {580, 2100}},
                                                                  {'i', {360, 2600}}, {'o', {540, 950}},
                                                                  {'u', {370, 800}},  {'m', {240, 420}}};

[[noreturn]] void Reject(const YAML::Node& where, const std::string& what) {
  throw YAML::Exception(where.Mark(), what);
}

// The negated range test also refuses NaN.
double NumberIn(const YAML::Node& node, double least, double most) {
  double value = 0;
  if (!YAML::convert<double>::decode(node, value) || !(value >= least && value <= most)) {
    std::ostringstream what;
    what << "expected a number from " << least << " to " << most;
    Reject(node, what.str());
  }
  return value;
}

double SecondsIn(const YAML::Node& node) { return NumberIn(node, 0, kLongestSound); }

const YAML::Node& MapIn(const YAML::Node& node) {
  if (!node.IsMap()) Reject(node, "expected a map");
  return node;
}

/// A list's entries, or a lone value as a list of one.
std::vector<YAML::Node> OneOrMany(const YAML::Node& node) {
  if (!node.IsSequence()) return {node};
  // Callers count on at least one entry: an empty Glide would mean that the filter is not in use,
  // and an empty pitch would leave nothing to play.
  if (node.size() == 0) Reject(node, "the list is empty");
  return {node.begin(), node.end()};
}

double NotePitch(const std::string& name, const YAML::Node& where) {
  // A letter's place in this string is its distance from C in semitones, with blanks for the notes
  // between: C is 0, E 4, F 5, A 9.
  constexpr std::string_view kScale = "C D EF G A B";
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if ((name.size() != 2 && !sharp && !flat) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8')
    Reject(where, "'" + name + "' is not a note");
  // Semitones from A4, with octaves changing at C. C4 gives 0 - 9 = -9, or 261.6 Hz; Bb3 gives 11
  // - 1 - 9 - 12 = -11, or 233.1 Hz.
  const int fromA4 = static_cast<int>(kScale.find(name[0])) + sharp - flat - 9 + 12 * (name.back() - '4');
  return 440 * std::exp2(fromA4 / 12.0);
}

Glide GlideIn(const YAML::Node& node) {
  Glide glide;
  for (const YAML::Node& point : OneOrMany(node)) {
    // Digits sort before letters in ASCII, so "440" is read as a number and "A4" as a note. An
    // empty text goes the number's way and is refused there.
    const bool named = point.IsScalar() && point.Scalar()[0] >= 'A';
    // The synthesizer glides by the ratio of neighbouring frequencies, so none may be 0.
    glide.push_back(named ? NotePitch(point.Scalar(), point) : NumberIn(point, 1, 14000));
  }
  return glide;
}

// `deepest` depends on the use: semitones for vibrato, a share for tremolo, where more than 1
// would turn the volume negative.
Wobble WobbleIn(const YAML::Node& node, double deepest) {
  if (!node.IsSequence() || node.size() != 2) Reject(node, "expected [rate, depth]");
  return {NumberIn(node[0], 0, 200), NumberIn(node[1], 0, deepest)};
}

template <class Map>
const typename Map::mapped_type& Choice(const Map& choices, const typename Map::key_type& key, const YAML::Node& where,
                                        const std::string& kind) {
  // The result refers into `choices`. LayersIn copies it before changing anything, so a part's
  // changes never reach the instrument itself.
  const auto found = choices.find(key);
  if (found == choices.end()) Reject(where, "unknown " + kind + " '" + key + "'");
  return found->second;
}

void SetVowels(Layer& layer, const YAML::Node& node) {
  // The layer may come from an instrument with vowels of its own, which are replaced and not
  // extended. Both lists grow together: "ai" gives 900, 360 and 1400, 2600. An empty text leaves
  // both empty, which turns the vowels off.
  layer.firstFormant.clear();
  layer.secondFormant.clear();
  for (const char vowel : node.as<std::string>()) {
    const auto& [first, second] = Choice(kVowelFormants, vowel, node, "vowel");
    layer.firstFormant.push_back(first);
    layer.secondFormant.push_back(second);
  }
}

// `ratio` and `gain` multiply what the layer has, and the other keys replace it. A gain of 0.5 on
// layers of 1 and 0.4 gives 0.5 and 0.2, which keeps the balance of a stack. Attack and release
// stay above 0 because the envelope divides by them.
void SetLayerField(Layer& layer, const YAML::Node& name, const YAML::Node& value) {
  const std::string& key = name.Scalar();
  if (key == "wave")
    layer.wave = Choice(kWaveNames, value.Scalar(), value, "wave");
  else if (key == "pitch")
    layer.pitch = GlideIn(value);
  else if (key == "ratio")
    layer.ratio *= NumberIn(value, 0.01, 40);
  else if (key == "gain")
    layer.gain *= NumberIn(value, 0, 100);
  else if (key == "attack")
    layer.attack = NumberIn(value, 0.001, kLongestSound);
  else if (key == "decay")
    layer.decay = SecondsIn(value);
  else if (key == "release")
    layer.release = NumberIn(value, 0.005, kLongestSound);
  else if (key == "vibrato")
    layer.vibrato = WobbleIn(value, 24);
  else if (key == "tremolo")
    layer.tremolo = WobbleIn(value, 1);
  else if (key == "lowpass")
    layer.lowpass = GlideIn(value);
  else if (key == "highpass")
    layer.highpass = GlideIn(value);
  else if (key == "bandpass")
    layer.bandpass = GlideIn(value);
  else if (key == "q")
    layer.q = NumberIn(value, 0.3, 50);
  else if (key == "vowels")
    SetVowels(layer, value);
  else
    Reject(name, "unknown key '" + key + "'");
}

/// The layers of the instrument that `node` uses (or one plain layer), changed by its keys other than `skipped`.
std::vector<Layer> LayersIn(const YAML::Node& node, const Instruments& instruments,
                            const std::set<std::string>& skipped = {}) {
  std::vector<Layer> layers(1);
  // The instrument is fetched before the loop, so the other keys change it wherever "use" stands
  // in the node.
  if (const YAML::Node use = MapIn(node)["use"]) layers = Choice(instruments, use.Scalar(), use, "instrument");
  for (const auto& field : node) {
    // Skipped keys belong to the caller. AddInstruments skips none, so a key such as "notes" is an
    // error in an instrument.
    if (field.first.Scalar() == "use" || skipped.contains(field.first.Scalar())) continue;
    for (Layer& layer : layers) SetLayerField(layer, field.first, field.second);
  }
  return layers;
}

struct Phrase {
  std::vector<Note> notes;
  double length = 0;  ///< Seconds.
};

// Each word but "|" takes one step: a note or a chord joined by "+", "-" to hold, "." to rest.
// With a step of 0.5 s, "C4 - . E4+G4" gives C4 at 0 for 1 s, then E4 and G4 at 1.5 for 0.5 s, in
// a phrase of 2 s.
Phrase PhraseIn(const YAML::Node& node, double step) {
  Phrase phrase;
  std::istringstream words(node.as<std::string>());
  int steps = 0, barStart = 0, barSteps = 0;
  size_t firstHeld = 0;
  for (std::string word; words >> word;) {
    if (word == "|") {
      // A bar is compared when its closing "|" is read. The first one with steps sets the size, so
      // a "|" at the very start does no harm.
      if (barSteps != 0 && steps - barStart != barSteps) Reject(node, "the bars differ in length");
      barSteps = steps - barStart;
      barStart = steps;
      continue;
    }
    // Notes from this index on are still sounding. A rest moves it past the last note, so a "-"
    // after "." lengthens nothing.
    if (word != "-") firstHeld = phrase.notes.size();
    if (word != "-" && word != ".") {
      std::istringstream chord(word);
      for (std::string name; std::getline(chord, name, '+');)
        phrase.notes.push_back({steps * step, 0, name == "x" ? 0 : NotePitch(name, node)});
    }
    for (size_t i = firstHeld; i < phrase.notes.size(); ++i) phrase.notes[i].length += step;
    ++steps;
  }
  if (steps == 0) Reject(node, "there are no notes");
  phrase.length = steps * step;
  return phrase;
}

/// `beat` is the seconds of a beat, or 1 in a sound without a tempo.
Part PartIn(const YAML::Node& node, const Instruments& instruments, double beat, double loop) {
  Part part;
  // The keys listed here are read below; the rest must be changes to the layers.
  part.layers = LayersIn(node, instruments, {"notes", "step", "at", "length", "scatter", "over", "spread"});
  part.scatter = node["scatter"] ? static_cast<int>(NumberIn(node["scatter"], 1, 5000)) : 0;
  // Scattered copies fill the loop unless told otherwise, so a one-shot must give its own span.
  part.over = node["over"] ? SecondsIn(node["over"]) : loop;
  part.spread = node["spread"] ? NumberIn(node["spread"], 0, 24) : 0;
  if (part.scatter > 0 && part.over == 0) Reject(node, "'scatter' needs 'over'");

  // Without "notes" the part plays a single note with no length or pitch of its own.
  Phrase phrase{{Note{}}};
  // A step is half a beat by default: at tempo 120 a beat is 0.5 s and a step 0.25 s.
  if (node["notes"]) phrase = PhraseIn(node["notes"], beat * (node["step"] ? NumberIn(node["step"], 0.01, 32) : 0.5));
  long rounds = 1;
  // The phrase repeats to fill the loop exactly. A loop of 8 s takes a phrase of 2 s four times,
  // but one of 3 s rounds to 3 rounds, or 9 s, and is refused. Scattered parts are repeated by the
  // synthesizer instead.
  if (loop > 0 && node["notes"] && part.scatter == 0) {
    rounds = std::lround(loop / phrase.length);
    if (std::abs(static_cast<double>(rounds) * phrase.length - loop) > 1e-3)
      Reject(node, "the notes do not fit the loop");
  }
  const double at = node["at"] ? beat * SecondsIn(node["at"]) : 0;
  for (long round = 0; round < rounds; ++round) {
    for (Note note : phrase.notes) {
      note.start += at + static_cast<double>(round) * phrase.length;
      // Overrides the lengths from the phrase, and a 0 here counts as no length in the check
      // below.
      if (node["length"]) note.length = beat * SecondsIn(node["length"]);
      part.notes.push_back(note);
    }
  }
  // A layer without decay on a note without length has no end. Only an unscattered part of a loop
  // may have one, since the synthesizer then stretches the note over the whole loop.
  const bool endless = std::ranges::any_of(part.layers, [](const Layer& layer) { return layer.decay == 0; }) &&
                       std::ranges::any_of(part.notes, [](const Note& note) { return note.length == 0; });
  if (endless && (loop == 0 || part.scatter > 0)) Reject(node, "needs 'length', 'decay' or 'notes'");
  return part;
}

void AddSound(Recipe recipe, const YAML::Node& node, const Instruments& instruments, std::vector<Recipe>& recipes) {
  // A sound is either a map with "parts" and settings, or in short just a part or a list of parts.
  // The short form has no tempo and no loop, so its times are plain seconds.
  const bool full = node.IsMap() && node["parts"];
  double beat = 1;
  std::vector<double> variants;
  if (full) {
    for (const auto& field : node) {
      const std::string key = field.first.Scalar();
      if (key == "tempo")
        beat = 60 / NumberIn(field.second, 30, 300);
      else if (key == "loop")
        recipe.loop = NumberIn(field.second, 1, 256);
      else if (key == "level")
        recipe.level = NumberIn(field.second, -60, -12);
      else if (key == "room")
        recipe.room = NumberIn(field.second, 0, 1);
      else if (key == "variants")
        for (const YAML::Node& shift : OneOrMany(field.second)) variants.push_back(NumberIn(shift, -24, 24));
      else if (key != "parts")
        Reject(field.first, "unknown key '" + key + "'");
    }
  }
  // Done after all settings are read, so "tempo" may stand below "loop", and before the parts,
  // which need both. At tempo 120 a loop of 16 beats becomes 8 s.
  recipe.loop *= beat;
  for (const YAML::Node& part : OneOrMany(full ? node["parts"] : node))
    recipe.parts.push_back(PartIn(part, instruments, beat, recipe.loop));
  // With variants only the numbered recipes exist: "hit" with [0, 3] gives "hit-1" and "hit-2",
  // and no plain "hit". Since the name seeds the synthesizer's random generator, scatter and noise
  // differ between them too.
  if (variants.empty()) recipes.push_back(recipe);
  for (size_t i = 0; i < variants.size(); ++i) {
    Recipe& variant = recipes.emplace_back(recipe);
    variant.name += "-" + std::to_string(i + 1);
    variant.transpose = variants[i];
  }
}

void AddInstruments(const YAML::Node& section, Instruments& instruments) {
  for (const auto& entry : MapIn(section)) {
    std::vector<Layer> stack;
    for (const YAML::Node& node : OneOrMany(entry.second))
      for (const Layer& layer : LayersIn(node, instruments)) stack.push_back(layer);
    // Stored once the stack is complete, so an entry may use an earlier instrument of the same
    // name and then replace it. An instrument can use only those already in the map.
    instruments[entry.first.Scalar()] = stack;
  }
}

std::string OriginOf(const std::filesystem::path& file, const YAML::Mark& mark) {
  return file.string() + ":" + std::to_string(std::max(mark.line, 0) + 1);
}

std::vector<Recipe> ReadRecipeFile(const std::filesystem::path& file, Instruments& instruments) try {
  const YAML::Node root = YAML::LoadFile(file.string());
  // Instruments are gathered before any sound is read, so sounds may stand above them in the file.
  for (const auto& section : MapIn(root)) {
    const std::string key = section.first.Scalar();
    if (key == "instruments")
      AddInstruments(section.second, instruments);
    else if (key != "sounds")
      Reject(section.first, "unknown key '" + key + "'");
  }
  std::vector<Recipe> recipes;
  std::set<std::string> names;
  if (const YAML::Node sounds = root["sounds"]) {
    for (const auto& entry : MapIn(sounds)) {
      Recipe recipe;
      recipe.name = entry.first.Scalar();
      recipe.origin = OriginOf(file, entry.first.Mark());
      if (!names.insert(recipe.name).second) Reject(entry.first, "'" + recipe.name + "' is defined twice");
      AddSound(recipe, entry.second, instruments, recipes);
    }
  }
  return recipes;
} catch (const YAML::Exception& error) {
  throw std::runtime_error(OriginOf(file, error.mark) + ": " + error.msg);
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
  Instruments instruments;
  const std::filesystem::path shared = file.parent_path() / "instruments.yaml";
  // The shared file is optional and goes first, so the recipe file can use its instruments or
  // replace them by name. Sounds in it are checked but not returned.
  if (std::filesystem::exists(shared)) ReadRecipeFile(shared, instruments);
  return ReadRecipeFile(file, instruments);
}

}  // namespace bake::sound
