/*
 * Loads what definitions can name: the palette and templates from the content folder, and on
 * request the drawings from the baked package.
 */
#include "tools/bake/Sources.h"

#include "engine/storage/Files.h"
#include "tools/bake/Yaml.h"

namespace bake {

// The palette's path uses the member, since the parameter has been moved from by then.
Sources::Sources(std::filesystem::path contentFolder)
    : folder(std::move(contentFolder)), palette(ReadYaml(folder / "palette.yaml")) {
  for (const auto& file : FilesUnder(folder / "templates", ".yaml")) templates.Add(ReadYaml(file));
}

Sources Sources::WithBakedArt(std::filesystem::path contentFolder) {
  Sources sources(std::move(contentFolder));
  std::optional<std::string> json = Files::ReadPackage(Drawings::kFile);
  if (!json) throw std::runtime_error("The content has not been baked: build the target 'content'");
  sources.drawings = FromData<Drawings>(Data::FromJson(*json));
  return sources;
}

}  // namespace bake
