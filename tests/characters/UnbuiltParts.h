#pragma once

#include "tests/support/Support.h"

/// Items are made of parts from many folders. Where one is still unbuilt, making an item reports it, and the parts
/// made after it miss their owner. Whatever else is logged fails the test.
class UnbuiltParts {
 public:
  ~UnbuiltParts() {
    for (const std::string& error : log_.errors) {
      const bool unbuilt = error.find("is not built yet") != std::string::npos ||
                           error.find("Went through an empty Ref to PlaysetObject") != std::string::npos;
      const bool expected = std::ranges::any_of(
          expected_, [&](const std::string& part) { return error.find(part) != std::string::npos; });
      if (!unbuilt && !expected) ADD_FAILURE() << error;
    }
  }

  /// An error that the test looks for itself.
  void Expect(std::string part) { expected_.push_back(std::move(part)); }

 private:
  LogCapture log_;
  std::vector<std::string> expected_;
};
