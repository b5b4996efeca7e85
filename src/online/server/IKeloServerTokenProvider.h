#pragma once

#include <string>

/// What the game server's client needs to say who is calling. What is absent is empty.
class IKeloServerTokenProvider {
 public:
  virtual ~IKeloServerTokenProvider() = default;

  virtual std::string GetToken() = 0;
  virtual void SetToken(const std::string& token) = 0;
  virtual std::string GetDeviceId() = 0;
  /// These two come from the token, and throw when there is none or it cannot be read.
  virtual std::string GetAccountId() = 0;
  virtual std::string GetProfileId() = 0;
};
