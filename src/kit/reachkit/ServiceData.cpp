#include "kit/reachkit/ServiceData.h"

#include "engine/storage/Files.h"

namespace Kelo::ReachKit {

DESCRIBE(App, void, BundleId, Name, Installed, UrlScheme, CompanyName);
DESCRIBE(ServicePromoData, void, ImageUrl, PageUrl, CampaignId, CampaignName, PromoId);

namespace {

using UnderscoreAndPascalUtils::PascalToUnderscoreCase;

template <class Record>
Record ReadSnakeCase(const Data& object) {
  if (!object.IsMap()) object.Fail("expected an object");
  Record record;
  for (const FieldInfo& field : TypeOf<Record>().fields) {
    const Data* value = object.Find(PascalToUnderscoreCase(field.name));
    if (!value || value->IsNull()) continue;
    const bool numberForText = value->IsNumber() && field.type->kind == TypeInfo::Kind::Text;
    ReadValue(*field.type, field.In(&record), numberForText ? Data(value->ToJson()) : *value);
  }
  return record;
}

template <class Record>
Data::Map WriteSnakeCase(const Record& record) {
  Data::Map object;
  for (const FieldInfo& field : TypeOf<Record>().fields) {
    object.emplace_back(PascalToUnderscoreCase(field.name), WriteValue(*field.type, field.In(&record)));
  }
  return object;
}

std::string WithPackageFolder(std::string address) {
  constexpr std::string_view kPlaceholder = "%streamingAssetsPath%";
  if (address.find(kPlaceholder) == address.npos) return address;
  const std::string folder = Files::PackageFolder().lexically_normal().string();
  for (size_t at = 0; (at = address.find(kPlaceholder, at)) != address.npos; at += folder.size()) {
    address.replace(at, kPlaceholder.size(), folder);
  }

  const std::filesystem::path file = address.starts_with("file://") ? address.substr(std::strlen("file://")) : address;
  const std::filesystem::path within = file.lexically_normal().lexically_relative(folder);
  if (within.empty() || *within.begin() == "..") throw ContentError("an address leads out of the shipped content");
  return address;
}

}  // namespace

List<App> App::ListFromJson(std::string_view json) {
  const Data array = Data::FromJson(json);
  List<App> apps;
  for (const Data& entry : array.AsArray()) apps.Add(ReadSnakeCase<App>(entry));
  return apps;
}

std::string App::ListToJson(const List<App>& apps) {
  Data::Array array;
  for (const App& app : apps) array.emplace_back(WriteSnakeCase(app));
  return Data(std::move(array)).ToJson();
}

ServicePromoData ServicePromoData::FromJson(std::string_view json) {
  const Data object = Data::FromJson(json);
  auto promo = ReadSnakeCase<ServicePromoData>(object);
  promo.ImageUrl = WithPackageFolder(object["image_url"].AsText());
  promo.PageUrl = WithPackageFolder(object["page_url"].AsText());
  return promo;
}

Data::Map ServicePromoData::ToProperties() const { return WriteSnakeCase(*this); }

std::string UnderscoreAndPascalUtils::PascalToUnderscoreCase(std::string_view name) {
  std::string converted;
  for (unsigned char character : name) {
    if (!converted.empty() && std::isupper(character)) converted += '_';
    converted += static_cast<char>(std::tolower(character));
  }
  return converted;
}

}  // namespace Kelo::ReachKit
