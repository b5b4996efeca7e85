#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/Engine.h"

namespace bake {

/// The folder being baked. While it exists, the engine loads from it, and reads its documents from memory, where
/// they still know the file and line that each value came from.
class Package {
 public:
  explicit Package(std::filesystem::path folder);
  ~Package();

  /// Leaves the file alone when it has these bytes already.
  void Put(const std::string& file, std::string_view bytes);
  void PutDocument(const std::string& file, Data document);
  /// Holds a document that is put later, and keeps its file from being tidied away meanwhile.
  void Keep(const std::string& file, Data document);
  bool Has(const std::string& file) const { return digests_.contains(file); }
  const Data& Document(const std::string& file) const { return documents_.at(file); }

  /// Deletes what earlier bakes left, and lists the assets put so far.
  void Tidy();
  /// Tidies, and writes "version": a digest of everything else.
  void Finish();

 private:
  std::filesystem::path folder_;
  std::map<std::string, size_t> digests_;
  std::map<std::string, Data> documents_;
};

/// Remembers the results of slow steps between bakes.
class Cache {
 public:
  using Outputs = std::map<std::string, std::string>;

  /// With an empty folder, nothing is remembered.
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// What `make` gives, or gave last time if `inputs` were the same.
  Outputs Get(const std::string& step, std::string_view inputs, const std::function<Outputs()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace bake
