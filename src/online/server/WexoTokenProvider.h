/*
 * Declares the token provider that keeps the account and profile ids as fields, beside a flag for
 * whether the token has been parsed.
 */
#pragma once

#include "online/server/IKeloServerTokenProvider.h"

/// Keeps the token with the host.
class WexoTokenProvider : public IKeloServerTokenProvider {
 public:
  std::string GetToken() override;
  void SetToken(const std::string& token) override;
  std::string GetDeviceId() override;
  std::string GetAccountId() override;
  std::string GetProfileId() override;

 private:
  void TryParseToken();

  bool isTokenParsed_ = false;
  std::string accountId_;
  std::string profileId_;
};
