#include "engine/storage/FileSystem.h"

namespace engine {

std::string FileStream::ReadToEnd() {
  const uint64_t length = Length();
  std::string bytes(length > Position ? length - Position : 0, '\0');
  bytes.resize(ReadAt(Position, bytes));
  Position += bytes.size();
  return bytes;
}

void FileStream::Write(std::string_view bytes) {
  WriteAt(Position, bytes);
  Position += bytes.size();
}

}  // namespace engine
