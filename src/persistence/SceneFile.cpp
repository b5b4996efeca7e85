/*
 * Turns a scene's records into the compressed JSON of a save file and back. Encoding passes the
 * document to the compressor piece by piece as it is written, while decoding decompresses the
 * whole file first and collects the records in the order in which the reader gives them.
 */
#include "persistence/SceneFile.h"

#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "frame/PlaysetPlugin.h"
#include "persistence/VimoSerialization.h"
#include "persistence/format/JsonSaveDataReader.h"
#include "persistence/format/JsonSaveDataWriter.h"

namespace SceneFile {

using namespace VudizState::Persistence;

std::string ToJson(const List<Shared<SaveRecord>>& records, uint32_t highestId) {
  return JsonSaveDataWriter(PersistenceContext::OfGame())
      .WritePersistentData(records, {VimoSerialization::CURRENT_SAVE_FILE_VERSION, highestId});
}

Encoding::Encoding(const List<Shared<SaveRecord>>& records, uint32_t highestId) {
  JsonSaveDataWriter(PersistenceContext::OfGame())
      .WritePersistentData(records, {VimoSerialization::CURRENT_SAVE_FILE_VERSION, highestId},
                           [&](std::string_view piece) { compressor_.Add(piece); });
}

std::string Encode(const List<Shared<SaveRecord>>& records, uint32_t highestId) {
  return Encoding(records, highestId).Finish();
}

List<Shared<SaveRecord>> Decode(std::string_view bytes) {
  List<Shared<SaveRecord>> records;
  JsonSaveDataReader::ReadSaveData(Gzip::Decompress(bytes), PersistenceContext::OfGame(),
                                   [&](Shared<SaveRecord> record) { records.Add(record); });
  return records;
}

// Takes the scene's path in the data folder and cuts that folder off, so both roots share one
// layout: "<data>/a/b" gives "a/b".
std::string DefaultStatePathInPackage(std::string_view sceneTitle) {
  return PlaysetScene::DefaultSavePathFromSceneTitle(PlaysetPlugin::MEGA_APP_IDENTIFIER, std::string(sceneTitle))
      .lexically_relative(Files::DataFolder());
}

}  // namespace SceneFile
