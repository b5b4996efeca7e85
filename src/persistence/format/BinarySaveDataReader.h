#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/BinaryStream.h"
#include "persistence/StateDict.h"
#include "persistence/format/PersistenceContext.h"
#include "persistence/format/SaveFileMetadata.h"

namespace VudizState::Persistence {

/// Reads the binary save files of a location that older versions of the game wrote (".dat" and ".sav") into the
/// records that `JsonSaveDataReader` makes. The game never writes them: the next save of the location is JSON.
///
/// The file is little-endian: its version, a palette of the texts that recur, and the records, each a type id and
/// the record's fields, its own before its bases'. Records are made and filled through their builders, by their
/// fields' keys. Whatever does not fit throws `FormatError`, also a count or a length that is more than the bytes
/// left, before anything is made for it.
class BinarySaveDataReader {
 public:
  using ObjectRecreatedDelegate = std::function<void(Shared<SaveRecord>)>;

  /// Whether a file of this name is in this format.
  static bool IsBinarySaveFile(const std::filesystem::path& path);
  /// Hands over each record as soon as it has been read. The file has no highest id: it reads as 0.
  static SaveFileMetadata ReadSaveData(std::string_view bytes, const IPersistenceContext& context,
                                       const ObjectRecreatedDelegate& onRecreated);

 private:
  class Filling;

  BinarySaveDataReader(std::string_view bytes, const IPersistenceContext& context)
      : reader_(bytes), context_(context) {}

  void ReadStringPalette();
  void ReadObjects(const ObjectRecreatedDelegate& onRecreated);
  Shared<SaveRecord> ReadObject(uint32_t typeId);
  void ReadOwnFields(uint32_t typeId, Filling& record);

  // The bases of records, which go on with their own bases.
  void ReadInternalCC(Filling& record);
  void ReadBaseCC(Filling& record);
  void ReadPlaysetObject(Filling& record);
  void ReadItem(Filling& record);
  void ReadSceneObject(Filling& record);
  void ReadPet(Filling& record);
  void ReadHairSpot(Filling& record);

  // The records of parts.
  void ReadSaveState(Filling& part);
  void ReadDepthSort(Filling& part);
  void ReadLightSource(Filling& part);
  void ReadObjectSpawner(Filling& part);
  void ReadTappable(Filling& part);
  void ReadStepTappable(Filling& part);
  void ReadCookable(Filling& part);
  void ReadLiquidContainer(Filling& part);
  void ReadLiquid(Filling& part);
  void ReadCombineable(Filling& part);
  void ReadRandomizeFrame(Filling& part);
  void ReadTrashable(Filling& part);
  void ReadScale(Filling& part);
  void ReadSeed(Filling& part);
  void ReadClothing(Filling& part);
  void ReadDispenseObject(Filling& part);
  void ReadDraggable(Filling& part);
  void ReadHealth(Filling& part);
  void ReadDirt(Filling& part);
  void ReadImageWheel(Filling& part);
  void ReadObjectMover(Filling& part);
  void ReadDecal(Filling& decal);

  // Values.
  std::optional<IDcomponent> ReadIDComponent();
  /// An id of the oldest files is a hash.
  std::optional<IDcomponent> ReadHashedIDComponent();
  std::optional<std::string> ReadPaletteString();
  std::string ReadInt32PrefixedString();
  Color ReadColor();
  Color32 ReadColor32();
  Vec2 ReadVector2();
  /// A count of one byte, which must not be more than the bytes left can hold when each takes `smallestElement`.
  int ReadByteCount(size_t smallestElement);
  void ReadIDList(Filling& record, std::string_view key);
  void ReadHashedIDList(Filling& record, std::string_view key);
  void ReadIntList(Filling& record, std::string_view key);
  /// Leaves the field empty for a length below 1.
  void ReadBytes(Filling& record, std::string_view key, bool direct);

  BinaryReader reader_;
  const IPersistenceContext& context_;
  int version_ = 0;
  List<std::string> stringPalette_;
};

}  // namespace VudizState::Persistence
