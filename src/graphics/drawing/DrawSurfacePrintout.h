#pragma once

#include <span>
#include <string>

#include "objects/ComponentContainer.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

/// Eight hexadecimal digits that tell a picture's bytes, so that a script can see that two pictures are the same.
std::string PixelsChecksum(std::span<const uint8_t> pixels);

/// Shows and keeps a painted picture or a photo, as the main texture of the renderer beside it. Hidden until it
/// has one.
class DrawSurfacePrintout : public ComponentContainer {
 public:
  class SerializableDrawSurfacePrintout;

  void OnCreate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  /// Takes a copy.
  void AssignTexture(Ref<Texture> texture);
  /// RGBA bytes, bottom row first. Pixels that don't fit the size count as none, which leaves what is shown as it is.
  void ApplyPixels(List<uint8_t> pixels, int width, int height);

  bool HasTexture() const;
  const List<uint8_t>& GetPixels() const { return cachedPixels; }
  Vec2i GetDimensions() const { return {cachedWidth, cachedHeight}; }

  /// Tells the picture kept, or is empty while there is none.
  std::string PictureChecksum;

 private:
  void ShowPixels();

  Ref<Renderer> myMeshRenderer;
  Ref<Texture> textureCopy;
  List<uint8_t> cachedPixels;
  int cachedWidth = 0;
  int cachedHeight = 0;
};

class DrawSurfacePrintout::SerializableDrawSurfacePrintout : public SerializableBaseCC {
 public:
  List<uint8_t> pixels;
  int width = 0;
  int height = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
