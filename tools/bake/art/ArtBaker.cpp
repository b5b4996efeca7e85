/*
 * Bakes SVG files into encoded bundles, one gradient table with its picture, and a catalogue of
 * the drawings. ReadSources collects the texts in order of path, ReadAll parses them in parallel,
 * and Bake then merges the results on one thread in that same order. Hashes of frames and
 * gradients are shared by all bundles, so clashes and the limit on gradients are checked during
 * this merge.
 */
#include "tools/bake/art/ArtBaker.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "svgruntime/Bundle.h"
#include "svgruntime/GradientTable.h"
#include "tools/bake/art/SvgReader.h"

namespace art {
namespace {

constexpr size_t kMostGradients = 2048;  ///< The tallest texture that every device takes.

/// Reads on all cores. The results, and the faults, are in the order of the sources.
std::vector<SvgContents> ReadAll(const std::vector<Source>& sources) {
  std::vector<SvgContents> results(sources.size());
  std::vector<std::string> faults(sources.size());
  std::atomic<size_t> next = 0;
  // The atomic counter hands each index to one worker, which writes only that index's slots. The
  // vectors have their full size beforehand, so no lock is needed.
  const auto work = [&] {
    for (size_t i = next++; i < sources.size(); i = next++) {
      try {
        results[i] = ReadSvg(sources[i]);
      } catch (const Error& error) {
        // Kept rather than thrown, so one run reports every faulty file. Other exceptions come out
        // of `get` below.
        faults[i] = error.what();
      }
    }
  };
  // hardware_concurrency may return 0 when it doesn't know.
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();

  std::erase(faults, "");
  if (!faults.empty()) throw Error(fmt::format("{}", fmt::join(faults, "\n")));
  return results;
}

svg::Bytes GradientPicture(const GradientRows& gradients) {
  constexpr int kWidth = svg::GradientTable::kTextureWidth, kRowSize = 4 * kWidth;
  svg::Bytes pixels;
  // A PNG starts with its top row, and the table with the bottom one.
  for (auto row = gradients.rbegin(); row != gradients.rend(); ++row) {
    pixels.insert(pixels.end(), row->second.begin(), row->second.end());
  }
  // Without gradients, the picture is a single row of opaque white, since an image needs at least
  // one row.
  if (pixels.empty()) pixels.assign(kRowSize, 255);

  svg::Bytes file;
  // stb hands over the file in pieces, so each is added at the end.
  const auto append = [](void* target, void* data, int size) {
    std::copy_n(static_cast<const uint8_t*>(data), size, std::back_inserter(*static_cast<svg::Bytes*>(target)));
  };
  stbi_write_png_to_func(append, &file, kWidth, static_cast<int>(pixels.size() / kRowSize), 4, pixels.data(), kRowSize);
  return file;
}

// Lists the hashes in the map's order, which GradientPicture runs through backwards. The first
// hash thus belongs to the bottom row, and the two must change together.
svg::Bytes GradientInfo(const GradientRows& gradients) {
  std::vector<uint32_t> hashes;
  for (const auto& [hash, row] : gradients) hashes.push_back(hash);
  return svg::GradientTable::Encode(hashes);
}

}  // namespace

Source ReadSource(const std::string& bundle, const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // On some platforms a folder can be opened as a stream, hence the second check.
  if (!stream || !is_regular_file(file)) throw Error(fmt::format("{}:1: can't be read", file.string()));
  return {bundle, file, std::string(std::istreambuf_iterator<char>(stream), {})};
}

std::vector<Source> ReadSources(const std::filesystem::path& artFolder) {
  std::vector<Source> sources;
  if (!exists(artFolder)) return sources;
  for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(artFolder)) {
    if (file.extension() != ".svg") continue;
    const std::filesystem::path inside = file.lexically_relative(artFolder);
    if (!inside.has_parent_path()) throw Error(fmt::format("{}:1: belongs in a bundle's folder", file.string()));
    // The first folder names the bundle, however deep the file lies: Home/Kitchen/fridge.svg goes
    // into "Home".
    sources.push_back(ReadSource(inside.begin()->string(), file));
  }
  std::ranges::sort(sources, {}, &Source::file);
  return sources;
}

BakedArt Bake(const std::vector<Source>& sources) {
  BakedArt baked;
  std::map<std::string, std::map<uint32_t, svg::Bytes>> bundles;
  // The mesh cache tells drawings apart by slot, not by bundle, so a hash must be unique among all bundles.
  std::map<uint32_t, std::filesystem::path> hashOwners;
  GradientRows gradients;

  for (SvgContents& contents : ReadAll(sources)) {
    const DrawingInfo& info = contents.info;
    for (size_t i = 0; i < info.frames.size(); ++i) {
      const uint32_t hash = info.frames[i].filename32;
      // `emplace` leaves an existing owner in place, so the fault can name both files.
      if (const auto [owner, isNew] = hashOwners.emplace(hash, info.file); !isNew) {
        throw Error(fmt::format("{}:1: its name clashes with {}", info.file.string(), owner->second.string()));
      }
      bundles[info.bundle][hash] = svg::Bundle::EncodeDrawing(contents.frames[i]);
    }
    // A gradient whose hash is already there isn't added again, so drawings that share one share
    // its row.
    gradients.merge(contents.gradients);
    // Checked after each drawing, so the fault names the one that crosses the limit.
    if (gradients.size() > kMostGradients) {
      throw Error(fmt::format("{}:1: the art has more than {} gradients", info.file.string(), kMostGradients));
    }
    baked.catalogue.emplace(info.file.stem().string(), info);
  }

  for (const auto& [name, drawings] : bundles) baked.files[name + ".svgbundle"] = svg::Bundle::Encode(drawings);
  baked.files["Gradients/gradient_info"] = GradientInfo(gradients);
  baked.files["Gradients/gradients.png"] = GradientPicture(gradients);
  return baked;
}

}  // namespace art
