/*
 * Hands each libFuzzer input to a single SaveReaders, which is built on the first call and then
 * kept.
 */
#include "engine/storage/Files.h"
#include "tests/fuzz/SaveReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SaveReaders* readers = [] {
    Files::SetDataFolder("/data");  // On the disk in memory.
    return new SaveReaders;
  }();
  readers->Read(WEXO_FUZZED_READER, {reinterpret_cast<const char*>(data), size});
  return 0;
}
