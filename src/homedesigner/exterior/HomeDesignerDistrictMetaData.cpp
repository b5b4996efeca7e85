#include "homedesigner/exterior/HomeDesignerDistrictMetaData.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr const char* kEmpty = R"({"BuiltBuildings":[],"NewBuildings":[]})";

std::set<std::string> Names(const Data& list) {
  std::set<std::string> names;
  if (list.IsNull()) return names;
  for (const Data& name : list.AsArray()) names.insert(name.AsText());
  return names;
}

Data::Array Listed(const std::set<std::string>& names) { return {names.begin(), names.end()}; }

}  // namespace

HomeDesignerDistrictMetaData HomeDesignerDistrictMetaData::GetGlobalMetaData() {
  const std::string text = Preferences::GetString(PLAYERPREFS_KEY, kEmpty);
  try {
    const Data data = Data::FromJson(text);
    return {Names(data["BuiltBuildings"]), Names(data["NewBuildings"])};
  } catch (const std::exception&) {
    Log::Error("Error reading HomeDesignerDistrictMetaData");
    return {};
  }
}

void HomeDesignerDistrictMetaData::SaveMetaData(const HomeDesignerDistrictMetaData& metaData) {
  const Data data =
      Data::Map{{"BuiltBuildings", Listed(metaData.BuiltBuildings)}, {"NewBuildings", Listed(metaData.NewBuildings)}};
  Preferences::SetString(PLAYERPREFS_KEY, data.ToJson());
  Preferences::Flush();  // Beside the old store, synced and renamed, as every save is.
}
