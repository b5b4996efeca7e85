/*
 * Bakes drawings, sounds and movies into package files. Each kind goes through a cached step: its
 * inputs are joined into one string, and a step whose string is the same as last time gives its
 * stored result, so whatever a result depends on belongs in that string. The art comes first,
 * because it fills the drawings that movie recipes are read against and puts the bundles that
 * count among the movies' inputs.
 */
#include "tools/bake/Media.h"

#include <future>
#include <set>

#include "engine/storage/Files.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/art/ArtBaker.h"
#include "tools/bake/movie/MovieBaker.h"
#include "tools/bake/sound/Recipe.h"
#include "tools/bake/sound/SoundBaker.h"
#include "tools/bake/sound/Synthesizer.h"

namespace bake {
namespace {

DrawingFacts FactsOf(const art::DrawingInfo& drawing) {
  DrawingFacts facts{.Bundle = drawing.bundle};
  for (const art::Frame& frame : drawing.frames) {
    facts.Frames.Add({frame.filename32, Rect::FromMinMax(frame.bounds.min, frame.bounds.max)});
    // The drawing's pivots go in before the frame's own, so where both have the same name, the
    // frame's point is set last.
    for (const auto* pivots : {&drawing.pivots, &frame.pivots}) {
      for (const auto& [name, point] : *pivots) facts.Frames.Last().Pivots.Set(name, point);
    }
  }
  return facts;
}

// The palette is checked inside the cached step: a failure throws before `Cache::Get` stores
// anything, so the next bake checks again.
Cache::Outputs BakeDrawings(const std::vector<art::Source>& files, const Palette& palette) {
  art::BakedArt baked = art::Bake(files);
  Drawings drawings;
  for (const auto& [name, drawing] : baked.catalogue) {
    for (auto [rgb, line] : drawing.colors) {
      if (!palette.Has(rgb))
        throw ContentError(fmt::format("{}:{}: #{:06x} is not in the palette", drawing.file.string(), line, rgb));
    }
    drawings.ByName.Add(name, FactsOf(drawing));
  }
  // The catalogue is stored as one more output, so that BakeArt can read it back even when this
  // step did not run.
  Cache::Outputs outputs{{Drawings::kFile, ToData(drawings).ToJson()}};
  for (const auto& [file, bytes] : baked.files) outputs["assets/" + file].assign(bytes.begin(), bytes.end());
  return outputs;
}

Cache::Outputs RenderRecipes(const std::filesystem::path& file) {
  Cache::Outputs outputs;
  for (BakedSound& sound : BakeSounds(file)) outputs[sound.name] = std::move(sound.wav);
  return outputs;
}

// An empty track stands for a movie without sound. Otherwise the first recipe of that name is
// synthesized afresh, not read from the baked wav.
std::vector<double> SoundTrack(const Sources& sources, const movie::Recipe& recipe) {
  if (recipe.sound.empty()) return {};
  for (const auto& file : FilesUnder(sources.folder / "sounds", ".yaml")) {
    for (const sound::Recipe& sound : sound::ReadRecipes(file)) {
      if (sound.name == recipe.sound) return sound::Synthesize(sound);
    }
  }
  throw ContentError(fmt::format("{}: there is no sound '{}'", recipe.origin, recipe.sound));
}

/// All that a movie file's frames and tracks are made from, apart from the engine itself.
std::string MovieInputs(const Sources& sources, const std::filesystem::path& file,
                        const std::vector<movie::Recipe>& recipes) {
  std::string inputs = Files::Read(file);
  // Every sound file counts, not just the one with the movie's sound, because SoundTrack searches
  // them all by name.
  for (const auto& sound : FilesUnder(sources.folder / "sounds", ".yaml")) inputs += Files::Read(sound);
  for (const auto& shader : FilesUnder(sources.folder / "shaders")) inputs += Files::Read(shader);
  std::set<std::string> bundles;
  for (const movie::Recipe& recipe : recipes) {
    for (const movie::Actor& actor : recipe.actors) bundles.insert(actor.bundle);
  }
  for (const std::string& bundle : bundles)
    inputs += Files::ReadPackage("assets/" + bundle + ".svgbundle").value_or("");
  for (const char* gradients : {"assets/Gradients/gradient_info", "assets/Gradients/gradients.png"})
    inputs += Files::ReadPackage(gradients).value_or("");
  return inputs;
}

}  // namespace

void BakeArt(Sources& sources, const Cache& cache, Package& package) {
  std::vector<art::Source> files = art::ReadSources(sources.folder / "art");
  std::string inputs = Files::Read(sources.folder / "palette.yaml");
  for (const art::Source& file : files) inputs += file.bundle + file.file.filename().string() + file.text;
  Cache::Outputs outputs = cache.Get("art", inputs, [&] { return BakeDrawings(files, sources.palette); });
  for (const auto& [file, bytes] : outputs) package.Put(file, bytes);
  sources.drawings = FromData<Drawings>(Data::FromJson(outputs[Drawings::kFile]));
}

void BakeSoundRecipes(const Sources& sources, const Cache& cache, Package& package) {
  std::filesystem::path shared = sources.folder / "sounds/instruments.yaml";
  std::string instruments = exists(shared) ? Files::Read(shared) : "";
  // The jobs leave the package alone, which has no lock: all puts happen on this thread, in the
  // loop below. The map is sorted by path, so that order is the same whichever job ends first.
  std::map<std::filesystem::path, std::future<Cache::Outputs>> jobs;
  for (const auto& file : FilesUnder(sources.folder / "sounds", ".yaml")) {
    // The path is copied and the text is read before the job starts, since the loop moves on
    // meanwhile. With the instruments in front, a change to them renders every file again.
    jobs[file] = std::async(std::launch::async, [&cache, file, inputs = instruments + Files::Read(file)] {
      return cache.Get("sounds-" + file.stem().string(), inputs, [&] { return RenderRecipes(file); });
    });
  }
  for (auto& [file, job] : jobs) {
    for (const auto& [name, wav] : job.get()) {
      std::string path = "assets/Sounds/" + name + ".wav";
      // `Has` knows what this bake put or kept, so a wav left in the folder by an earlier bake is
      // no clash.
      if (package.Has(path))
        throw ContentError(fmt::format("{}:1: another file has the sound '{}' too", file.string(), name));
      package.Put(path, wav);
    }
  }
}

void BakeMovies(const Sources& sources, const Cache& cache, Package& package) {
  for (const auto& file : FilesUnder(sources.folder / "movies", ".yaml")) {
    const std::vector<movie::Recipe> recipes = movie::ReadRecipes(file, sources.palette, sources.drawings);
    const Cache::Outputs outputs =
        cache.Get("movies-" + file.stem().string(), MovieInputs(sources, file, recipes), [&] {
          Cache::Outputs movies;
          for (const movie::Recipe& recipe : recipes) {
            // One track serves all sizes of the movie, as only the height differs between its
            // files.
            const std::vector<double> track = SoundTrack(sources, recipe);
            for (const auto& [name, height] : recipe.files) {
              if (movies.contains(name) || package.Has(name))
                throw ContentError(fmt::format("{}: another movie is '{}' too", recipe.origin, name));
              movies[name] = movie::BakeMovie(recipe, height, track, sound::kSampleRate);
            }
          }
          return movies;
        });
    for (const auto& [name, bytes] : outputs) {
      // The name checks in the step above do not run when the cache answers, so the names are
      // compared with the package again here.
      if (package.Has(name)) throw ContentError(fmt::format("{}:1: another movie is '{}' too", file.string(), name));
      package.Put(name, bytes);
    }
  }
}

}  // namespace bake
