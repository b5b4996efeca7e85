/*
 * Runs either one play measurement, chosen by the first argument, or the registered benchmarks. A
 * play measurement takes over the whole process and its result becomes the exit status. The
 * benchmarks first need the package folder set and its contents found.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "bench/FrameBench.h"
#include "engine/storage/Files.h"

int main(int argc, char** argv) {
  // These options are matched before the benchmark library sees the arguments, since it would
  // report them as unrecognized. `argc` counts the program's name, so 3 means an option and its
  // number.
  if (argc == 3 && std::string_view(argv[1]) == kPlayFramesOption) return PlayFramesInThisProcess(std::atoi(argv[2]));
  if (argc == 3 && std::string_view(argv[1]) == kSaveInPlayOption) return SaveInPlayInThisProcess(std::atoi(argv[2]));
  if (argc == 3 && std::string_view(argv[1]) == kEnterRoomOption) return EnterRoomInThisProcess(std::atoi(argv[2]));
  if (argc == 2 && std::string_view(argv[1]) == kPlayParadeOption) return PlayParadeFramesInThisProcess();
  if (argc == 2 && std::string_view(argv[1]) == kPlayFairOption) return PlayFairFramesInThisProcess();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Going up twice drops the program's name and its folder: `/x/bin/bench` leads to
  // `/x/share/wexo`, whatever the working directory.
  engine::Files::SetPackageFolder(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                                  "share/wexo");
  // Drawings and the game's launches read their settings from the baked package: without it they would stop midway.
  if (!engine::Files::InPackage("scenes.json")) {
    std::fprintf(stderr, "There is no package in %s: build the content target too, as scripts/bench does.\n",
                 engine::Files::PackageFolder().c_str());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
