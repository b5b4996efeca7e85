#include "tools/bake/Package.h"

#include <fstream>

#include "engine/storage/Files.h"
#include "engine/storage/Md5.h"
#include "tools/bake/Yaml.h"

namespace bake {
namespace {

/// Tells a folder that was baked into from one that merely has the same name.
constexpr const char* kPackageMark = "scenes.json";

void WriteUnsynced(const std::filesystem::path& file, std::string_view bytes) {
  create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes).flush()) throw std::runtime_error("Cannot write " + file.string());
}

/// Puts the new bytes in place in one step: a game still running on the package keeps reading the file it opened.
/// A write that fails leaves the old file as it was, and nothing beside it.
void Replace(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path written = file;
  written += ".new";
  try {
    WriteUnsynced(written, bytes);
    rename(written, file);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(written, ignored);
    throw;
  }
}

}  // namespace

Package::Package(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (!FilesUnder(folder_).empty() && !exists(folder_ / kPackageMark)) {
    throw std::runtime_error(folder_.string() + " holds files that are not a package, and baking would delete them");
  }
  // Before anything is put, so that a file is compared with this package's, and not another's.
  Files::SetPackageFolder(folder_);
  if (!exists(folder_ / kPackageMark)) Put(kPackageMark, "[]");
  Assets::SetDocumentSource([this](const std::string& file) {
    auto found = documents_.find(file);
    return found == documents_.end() ? std::nullopt : std::optional(found->second);
  });
}

Package::~Package() { Assets::SetDocumentSource(nullptr); }

void Package::Put(const std::string& file, std::string_view bytes) {
  digests_[file] = std::hash<std::string_view>()(bytes);
  if (Files::ReadPackage(file) != bytes) Replace(folder_ / file, bytes);
}

void Package::PutDocument(const std::string& file, Data document) {
  Put(file, document.ToJson());
  documents_[file] = std::move(document);
}

void Package::Keep(const std::string& file, Data document) {
  digests_.emplace(file, 0);
  documents_[file] = std::move(document);
}

void Package::Tidy() {
  Data::Array assets;
  for (const auto& [file, digest] : digests_) {
    if (file.starts_with("assets/")) assets.push_back(file.substr(7, file.rfind('.') - 7));
  }
  PutDocument("assets.json", std::move(assets));
  for (const std::filesystem::path& file : FilesUnder(folder_)) {
    std::string name = file.lexically_relative(folder_).string();
    if (!Has(name) && name != kPackageMark) remove(file);
  }
}

void Package::Finish() {
  Tidy();
  std::string listing;
  for (const auto& [file, digest] : digests_) listing += fmt::format("{} {}\n", file, digest);
  Put("version", Md5::Hex(listing));
}

// A cached step is one file: the digest of its inputs, then each output's name, length and bytes.
Cache::Outputs Cache::Get(const std::string& step, std::string_view inputs,
                          const std::function<Outputs()>& make) const {
  if (folder_.empty()) return make();
  std::string digest = Md5::Hex(inputs);
  Outputs outputs;
  std::ifstream stream(folder_ / step, std::ios::binary);
  if (std::string line; std::getline(stream, line) && line == digest) {
    for (std::string name; std::getline(stream, name) && std::getline(stream, line);) {
      std::string& bytes = outputs[name] = std::string(std::stoul(line), '\0');
      stream.read(bytes.data(), std::ssize(bytes));
    }
    return outputs;
  }

  outputs = make();
  std::string stored = digest + '\n';
  for (const auto& [name, bytes] : outputs) stored += fmt::format("{}\n{}\n", name, bytes.size()) + bytes;
  Replace(folder_ / step, stored);
  return outputs;
}

}  // namespace bake
