/*
 * Reads the command line, runs the bake and prints its faults to stderr; exits with 0 when there
 * are none, 1 for faults and 2 for wrong usage.
 */
#include <fmt/format.h>

#include "tools/bake/Baker.h"

int main(int argc, char** argv) {
  bake::Options options;
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--record") {
      options.record = true;
    } else if (argument == "--cache" && i + 1 < argc) {
      // A last "--cache" without a folder lands in `folders` and brings up the usage text.
      options.cache = argv[++i];
    } else {
      folders.push_back(argument);
    }
  }
  if (folders.size() != 2 || folders[0].starts_with('-') || folders[1].starts_with('-')) {
    fmt::print(stderr, "Usage: wexo-bake [--record] [--cache DIR] CONTENT PACKAGE\n");
    return 2;
  }
  options.content = folders[0];
  options.package = folders[1];
  std::vector<std::string> faults = bake::Bake(options);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}
