#include <fstream>

#include "engine/storage/Files.h"
#include "tests/support/Support.h"
#include "tools/bake/Package.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// A package file whose write fails keeps its old bytes, or stays missing, and leaves no ".new" beside it: the
// disk that was full, or the name taken by a folder.
TEST(Package, AFailedWriteLeavesNothingBehind) {
  struct Case {
    const char* why;
    void (*block)(const fs::path& file);
  };
  const Case cases[] = {
      {"the disk is full", [](const fs::path& file) { fs::create_symlink("/dev/full", fs::path(file) += ".new"); }},
      {"a folder holds the name", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
  };
  ASSERT_TRUE(fs::exists("/dev/full"));
  const fs::path baked = Files::PackageFolder();
  for (const Case& blocked : cases) {
    SCOPED_TRACE(blocked.why);
    const fs::path folder = MakeTemporaryFolder() / "package";
    bake::Package package(folder);
    blocked.block(folder / "sounds.json");
    EXPECT_THROW(package.Put("sounds.json", "[1, 2, 3]"), std::exception);
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "sounds.json.new")));
    EXPECT_EQ(Text(folder / "scenes.json"), "[]") << "what was written before stays";
  }
  Files::SetPackageFolder(baked);
}

}  // namespace
