/*
 * Computes MD5 digests through OpenSSL's one-shot call and formats them as text.
 */
#include "engine/storage/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace engine::Md5 {

std::array<uint8_t, 16> Digest(std::string_view bytes) {
  std::array<uint8_t, 16> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return digest;
}

// The width of 2 keeps a leading zero: a byte of 10 becomes 0a, not a.
std::string Hex(std::string_view bytes) { return fmt::format("{:02x}", fmt::join(Digest(bytes), "")); }

}  // namespace engine::Md5
