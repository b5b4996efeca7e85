#include "homedesigner/exterior/HomeDesignerDistrictMetaData.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr const char* kEmpty = R"({"BuiltBuildings":[],"NewBuildings":[]})";

/// Throws for what no build writes: anything but a list of names.
std::set<std::string> Names(const Data& list) {
  std::set<std::string> names;
  if (list.IsNull()) return names;
  if (!list.IsArray()) throw std::invalid_argument("Not a list");
  for (const Data& name : list.AsArray()) {
    if (!name.IsText()) throw std::invalid_argument("Not a name");
    names.insert(name.AsText());
  }
  return names;
}

Data::Array Listed(const std::set<std::string>& names) { return {names.begin(), names.end()}; }

}  // namespace

HomeDesignerDistrictMetaData HomeDesignerDistrictMetaData::GetGlobalMetaData() {
  const std::string text = Preferences::GetString(PLAYERPREFS_KEY, kEmpty);
  try {
    const Data data = Data::FromJson(text);
    if (!data.IsMap()) throw std::invalid_argument("Not an object");
    for (const auto& [member, value] : data.AsMap()) {
      if (member != "BuiltBuildings" && member != "NewBuildings") throw std::invalid_argument("An unknown member");
    }
    return {Names(data["BuiltBuildings"]), Names(data["NewBuildings"])};
  } catch (const std::exception&) {
    Log::Error("Error reading HomeDesignerDistrictMetaData");
  }
  // The preferences as they were are kept aside, and the value that makes no sense goes: it is told of once.
  try {
    Preferences::SetAsideValue(PLAYERPREFS_KEY);
  } catch (const FileError& error) {
    Log::Error("The preferences cannot be set aside: {}", error.what());
  }
  return {};
}

void HomeDesignerDistrictMetaData::SaveMetaData(const HomeDesignerDistrictMetaData& metaData) {
  const Data data =
      Data::Map{{"BuiltBuildings", Listed(metaData.BuiltBuildings)}, {"NewBuildings", Listed(metaData.NewBuildings)}};
  Preferences::SetString(PLAYERPREFS_KEY, data.ToJson());
  Preferences::Flush();  // Beside the old store, synced and renamed, as every save is.
}
