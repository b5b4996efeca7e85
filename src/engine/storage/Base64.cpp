/*
 * Turns bytes into Base64 text and back through OpenSSL, with checks of its own on length and
 * padding.
 */
#include "engine/storage/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine::Base64 {

std::string Encode(std::span<const uint8_t> bytes) {
  // Rounds up to whole groups of three: 4 bytes take 8 characters.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

std::vector<uint8_t> Decode(std::string_view text) {
  if (text.empty()) return {};
  // Counts from the first '=' to the end: "QQ==" gives 2, so its 3 decoded bytes are cut to 1
  // below.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  std::vector<uint8_t> bytes(text.size() / 4 * 3);
  // The library decodes padding as zeros wherever it stands, so its place is checked here.
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=') ||
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size())) !=
          std::ssize(bytes)) {
    throw FormatError("The text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine::Base64
