#include <fstream>

#include "tests/fuzz/SaveReaders.h"
#include "tests/support/Support.h"

// The fuzzers' seeds, read as the fuzzers read them: what is damaged is refused, the rest accepted, and none crashes.
TEST(SaveReaders, ReadTheFuzzCorpus) {
  SaveReaders readers;
  int files = 0;
  for (const char* reader : {"location", "legacy", "metadata", "avatar", "gift", "preferences", "settings", "commit",
                             "servercache", "district"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path("tests/fuzz/corpus") / reader)) {
      std::ifstream stream(entry.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
      LogCapture log;
      EXPECT_EQ(readers.Read(reader, bytes), !entry.path().filename().string().starts_with("damaged")) << entry.path();
      ++files;
    }
  }
  EXPECT_GE(files, 20);
}
