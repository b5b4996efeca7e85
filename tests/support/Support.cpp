#include "tests/support/Support.h"

#include <unistd.h>

#include "engine/render/PropertyBlock.h"
#include "engine/scene/SceneGraph.h"
#include "engine/storage/Files.h"

namespace {

int activeCaptures = 0;

/// A folder of this run's own. Named after nothing that a run before it had, such as its process number, which comes
/// round again: what a run that was stopped left there would be found by the next test.
std::filesystem::path TemporaryRoot() {
  static const std::filesystem::path root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "wexo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code(errno, std::generic_category()));
    return std::filesystem::path(pattern);
  }();
  return root;
}

/// The game's package, beside the test programs.
std::filesystem::path BuiltPackage() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/wexo";
}

bool IsFailure(LogLevel level) { return level != LogLevel::Info && level != LogLevel::Warning; }

/// Each test begins where a test run alone does: what one leaves in the scenes, or in the engine's switches, is
/// gone before the next.
class FreshWorld : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    // The nodes kept across scenes are the game's services, which outlast a scene in play too.
    detail::SceneGraph::Destroy(detail::SceneGraph::Roots(detail::SceneGraph::Home::Scene));
    // So does what was to go at the end of the frame, as a frame's end would have it.
    detail::SceneGraph::DestroyDue();
    // And the files a test wrote: the next one finds an empty data folder, as a test run alone does, and the game's
    // package, whatever a test or a bake put in its place.
    Files::SetDataFolder(MakeTemporaryFolder());
    Files::SetPackageFolder(BuiltPackage());
    // Nor what was read of a package or registered in its place.
    Assets::SetDocumentSource(nullptr);
    Assets::ForgetAll();
    // The values that every material shares, such as the light of the night that a test set.
    ShaderGlobals().Clear();
    // The clocks start again on the empty scene, as at a launch.
    Frame::RestartClocks();
    Frame::SetSuspended(false);
    // And the game's chance, which a launch in a test begins with the same seed.
    Random::Seed(0);
    App::SetPaused(false);
    RunTestEndResets();
  }
};

}  // namespace

LogCapture::LogCapture()
    : listener_([this](LogLevel level, const std::string& message) {
        (IsFailure(level) ? errors : level == LogLevel::Warning ? warnings : infos).push_back(message);
      }) {
  ++activeCaptures;
}

LogCapture::~LogCapture() { --activeCaptures; }

bool LogCapture::Contains(std::string_view text) const {
  auto holdsText = [&](const std::string& message) { return message.find(text) != std::string::npos; };
  return std::ranges::any_of(errors, holdsText) || std::ranges::any_of(warnings, holdsText) ||
         std::ranges::any_of(infos, holdsText);
}

std::filesystem::path MakeTemporaryFolder() {
  static int count = 0;
  auto folder = TemporaryRoot() / std::to_string(count++);
  std::filesystem::create_directories(folder);
  return folder;
}

std::map<std::filesystem::path, std::string> FilesSetAside(const std::filesystem::path& data) {
  std::map<std::filesystem::path, std::string> found;
  if (!std::filesystem::exists(data / "damaged")) return found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "damaged")) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path relative = entry.path().lexically_relative(data / "damaged");
    found[relative.lexically_relative(*relative.begin())] = Files::Read(entry.path());
  }
  return found;
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Files::SetPackageFolder(BuiltPackage());
  Files::SetDataFolder(MakeTemporaryFolder());
  testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
  LogListener failOnError([](LogLevel level, const std::string& message) {
    if (IsFailure(level) && activeCaptures == 0) ADD_FAILURE() << "Logged " << Log::NameOf(level) << ": " << message;
  });
  int result = RUN_ALL_TESTS();
  std::filesystem::remove_all(TemporaryRoot());
  return result;
}
