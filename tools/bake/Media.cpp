#include "tools/bake/Media.h"

#include <future>

#include "engine/storage/Files.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/art/ArtBaker.h"
#include "tools/bake/sound/SoundBaker.h"

namespace bake {
namespace {

DrawingFacts FactsOf(const art::DrawingInfo& drawing) {
  DrawingFacts facts{.Bundle = drawing.bundle};
  for (const art::Frame& frame : drawing.frames) {
    facts.Frames.Add({frame.filename32, Rect::FromMinMax(frame.bounds.min, frame.bounds.max)});
    for (const auto* pivots : {&drawing.pivots, &frame.pivots}) {
      for (const auto& [name, point] : *pivots) facts.Frames.Last().Pivots.Set(name, point);
    }
  }
  return facts;
}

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
  Cache::Outputs outputs{{Drawings::kFile, ToData(drawings).ToJson()}};
  for (const auto& [file, bytes] : baked.files) outputs["assets/" + file].assign(bytes.begin(), bytes.end());
  return outputs;
}

Cache::Outputs RenderRecipes(const std::filesystem::path& file) {
  Cache::Outputs outputs;
  for (BakedSound& sound : BakeSounds(file)) outputs[sound.name] = std::move(sound.wav);
  return outputs;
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
  std::map<std::filesystem::path, std::future<Cache::Outputs>> jobs;
  for (const auto& file : FilesUnder(sources.folder / "sounds", ".yaml")) {
    jobs[file] = std::async(std::launch::async, [&cache, file, inputs = instruments + Files::Read(file)] {
      return cache.Get("sounds-" + file.stem().string(), inputs, [&] { return RenderRecipes(file); });
    });
  }
  for (auto& [file, job] : jobs) {
    for (const auto& [name, wav] : job.get()) {
      std::string path = "assets/Sounds/" + name + ".wav";
      if (package.Has(path))
        throw ContentError(fmt::format("{}:1: another file has the sound '{}' too", file.string(), name));
      package.Put(path, wav);
    }
  }
}

}  // namespace bake
