#include <benchmark/benchmark.h>

#include "engine/storage/Files.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  engine::Files::SetPackageFolder(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                                  "share/wexo");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
