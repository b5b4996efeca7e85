#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Gzip.h"
#include "persistence/StateDict.h"

/// The contents of a scene's save file or default-state file.
namespace SceneFile {

/// The JSON document, in the current version.
std::string ToJson(const List<Shared<SaveRecord>>& records, uint32_t highestId);
/// The bytes of the file: that document, compressed. The same records give the same bytes.
std::string Encode(const List<Shared<SaveRecord>>& records, uint32_t highestId);

/// The same bytes, made beside whatever the caller does next: the document is written at once, and its last pieces
/// are deflated on a thread of their own until `Finish` gives the bytes.
class Encoding {
 public:
  Encoding(const List<Shared<SaveRecord>>& records, uint32_t highestId);
  /// Once.
  std::string Finish() { return compressor_.Finish(); }

 private:
  engine::Gzip::Compressor compressor_;
};
/// The records as they stand in the file, with no repair or migration. Throws for a damaged one.
List<Shared<SaveRecord>> Decode(std::string_view bytes);

/// Where a scene's default state lies, below the package's root.
std::string DefaultStatePathInPackage(std::string_view sceneTitle);

}  // namespace SceneFile
