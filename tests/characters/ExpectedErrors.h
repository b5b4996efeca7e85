#pragma once

#include "tests/support/Support.h"

/// Fails the test on every error logged in its lifetime, but those that name a part the test expects.
class ExpectedErrors {
 public:
  ~ExpectedErrors() {
    for (const std::string& error : log_.errors) {
      const bool expected = std::ranges::any_of(
          expected_, [&](const std::string& part) { return error.find(part) != std::string::npos; });
      if (!expected) ADD_FAILURE() << error;
    }
  }

  /// An error that the test looks for itself.
  void Expect(std::string part) { expected_.push_back(std::move(part)); }

 private:
  LogCapture log_;
  std::vector<std::string> expected_;
};
