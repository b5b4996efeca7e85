#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "persistence/BinaryStream.h"
#include "persistence/IDcomponent.h"

/// Reads the metadata file that older versions of the game wrote ("save_meta_data.dat"), little-endian: its version,
/// a palette of the texts that recur, then the remotely trashed ids. Its texts are those of the old location saves.
class LegacyGlobalSaveMetaDataReader {
 public:
  /// Reads the version and the palette. `bytes` must outlive the reader.
  explicit LegacyGlobalSaveMetaDataReader(std::string_view bytes);

  /// The number of ids that follow, none of which takes fewer than 4 bytes.
  int ReadIDCount();
  /// A scene id, then the palette index of its scene; none for the absent id, which is the scene id alone.
  std::optional<IDcomponent> ReadID();
  std::string ReadString();
  /// None where the file says that there is none.
  std::optional<std::string> ReadPaletteString();

  int Version = 0;
  List<std::string> StringBuffer;

 private:
  BinaryReader reader_;
};
