/*
 * Records the host's events as JSON lines in a log of limited size. `Append` builds the entry and
 * shortens what is too long, then `AppendLine` writes it, moving a full log aside first.
 */
#include "host/EventFile.h"

#include "engine/storage/Files.h"
#include "engine/text/Unicode.h"
#include "host/Host.h"

namespace EventFile {
namespace {

constexpr size_t kMaxTextBytes = 16 << 10;  ///< Longer texts are cut, and larger properties left out.

void AppendLine(const std::string& line) {
  const std::filesystem::path file = Files::DataFolder() / "events.log";
  std::unique_ptr<FileStream> stream = Files::Disk().Open(file, OpenMode::Create);
  // Tested before writing, so a line is never split between files. At 262,100 bytes, a line of 50
  // would pass the limit of 262,144 and starts a new file.
  if (stream->Length() + line.size() > kMaxBytes) {
    Files::Disk().Rename(file, Files::DataFolder() / "events.old.log");
    // Opened again because the old stream still belongs to the renamed file.
    stream = Files::Disk().Open(file, OpenMode::Create);
  }
  stream->WriteAt(stream->Length(), line);
}

}  // namespace

void Append(std::string_view kind, const std::string& text, Data properties) {
  if (Files::DataFolder().empty()) return;
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(Time::Utc().time_since_epoch()).count();
  Data entry = Data::Map{{"time", seconds}};
  // The cut counts bytes and can fall inside a character, so the text is decoded and encoded again
  // before it goes into the JSON.
  entry.Set(kind, Unicode::Encode(Unicode::Decode(text.substr(0, kMaxTextBytes))));
  // Properties are left out whole, since JSON cut in the middle could not be read back.
  if (!properties.IsNull() && properties.ToJson().size() < kMaxTextBytes)
    entry.Set("properties", std::move(properties));

  const std::string line = entry.ToJson();
  if (Host::Instance().Debugging) Log::Info("Host event: {}", line);
  try {
    AppendLine(line + '\n');
  } catch (const FileError& error) {
    Log::Warning("An event was not recorded: {}", error.what());
  }
}

}  // namespace EventFile
