#include <vector>

#include "tests/support/Support.h"

// Apart from the test programs' own support, since the benchmarks and the fuzzers build the test world too.
namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void AtEachTestEnd(void (*reset)()) { Resets().push_back(reset); }

void RunTestEndResets() {
  for (void (*reset)() : Resets()) reset();
}
