#include "online/server/WexoTokenProvider.h"

#include "engine/storage/Base64.h"
#include "frame/WexoNative.h"

namespace {

/// Tokens use the alphabet that is safe in addresses, and no padding.
std::string DecodeTokenPart(std::string part) {
  std::ranges::replace(part, '-', '+');
  std::ranges::replace(part, '_', '/');
  while (part.size() % 4 != 0) part += '=';
  const std::vector<uint8_t> bytes = Base64::Decode(part);
  return {bytes.begin(), bytes.end()};
}

std::string IdInPayload(const Data& payload, std::string_view key) {
  const Data* id = payload.Find(key);
  if (!id || id->IsNull()) return {};
  return id->IsText() ? id->AsText() : id->ToJson();
}

}  // namespace

std::string WexoTokenProvider::GetToken() { return WexoNative::GetToken(); }

void WexoTokenProvider::SetToken(const std::string& token) {
  isTokenParsed_ = false;
  WexoNative::SetToken(token);
}

std::string WexoTokenProvider::GetDeviceId() { return WexoNative::GetDeviceId(); }

std::string WexoTokenProvider::GetAccountId() {
  if (!isTokenParsed_) TryParseToken();
  return accountId_;
}

std::string WexoTokenProvider::GetProfileId() {
  if (!isTokenParsed_) TryParseToken();
  return profileId_;
}

void WexoTokenProvider::TryParseToken() {
  const std::string token = GetToken();
  if (token.empty()) throw FormatError("Token is null or empty");
  if (std::ranges::count(token, '.') != 2) throw FormatError("Token is not valid JWT");
  const size_t start = token.find('.') + 1;
  const Data payload = Data::FromJson(DecodeTokenPart(token.substr(start, token.rfind('.') - start)));
  if (!payload.IsMap()) throw FormatError("Token is not valid JWT");
  accountId_ = IdInPayload(payload, "accountId");
  profileId_ = IdInPayload(payload, "profileId");
  isTokenParsed_ = true;
}
