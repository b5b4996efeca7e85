/*
 * Keeps a picture as bytes and shows it through a texture of its own. `AssignTexture` and loading
 * both go through `ApplyPixels`, which checks and stores the bytes and then calls `ShowPixels`.
 * The bytes are what gets saved, and the texture is filled from them, so they may arrive before
 * `OnCreate` has made the texture.
 */
#include "graphics/drawing/DrawSurfacePrintout.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "persistence/Persist.h"

using PrintoutRecord = DrawSurfacePrintout::SerializableDrawSurfacePrintout;

DESCRIBE(DrawSurfacePrintout, ComponentContainer, PictureChecksum);
PERSIST(PrintoutRecord, ComponentContainer::SerializableBaseCC, SerializableDrawSurfacePrintout, pixels, width, height);

void DrawSurfacePrintout::OnCreate() {
  ComponentContainer::OnCreate();
  myMeshRenderer = GetComponent<Renderer>();
  // Has to come before `ShowPixels`, which turns the renderer on again if there is a picture.
  myMeshRenderer->SetEnabled(false);
  textureCopy = Own(Assets::Create<Texture>());
  ShowPixels();  // One that starts out inactive is loaded before it is created.
}

std::string PixelsChecksum(std::span<const uint8_t> pixels) {
  uint32_t hash = 2166136261u;  // FNV-1a
  // Unsigned arithmetic wraps at 32 bits, which the hash relies on. No bytes at all would give
  // 811c9dc5.
  for (uint8_t byte : pixels) hash = (hash ^ byte) * 16777619u;
  return fmt::format("{:08x}", hash);
}

void DrawSurfacePrintout::AssignTexture(Ref<Texture> texture) {
  const std::span<const uint8_t> bytes = texture->Bytes();
  ApplyPixels({bytes.begin(), bytes.end()}, texture->Width(), texture->Height());
}

void DrawSurfacePrintout::ApplyPixels(List<uint8_t> pixels, int width, int height) {
  // A 2 by 2 picture needs 16 bytes. Starting from a 64-bit 4 keeps large sizes from overflowing
  // an int, and the sign tests come first because a negative size would turn into a huge unsigned
  // one.
  const bool fits = width > 0 && height > 0 && pixels.size() == uint64_t{4} * width * height;
  cachedPixels = fits ? std::move(pixels) : List<uint8_t>();
  PictureChecksum = fits ? PixelsChecksum({cachedPixels.data(), cachedPixels.size()}) : std::string();
  cachedWidth = width;
  cachedHeight = height;
  ShowPixels();
}

void DrawSurfacePrintout::ShowPixels() {
  // Without a texture yet, the bytes just wait in the cache for `OnCreate`.
  if (cachedPixels.Empty() || !textureCopy) return;
  textureCopy->Resize(cachedWidth, cachedHeight);
  textureCopy->SetBytes({cachedPixels.data(), cachedPixels.size()});
  if (!myMeshRenderer->SharedMaterial()) myMeshRenderer->SetSharedMaterial(Material::Default("Sprites/Lit"));
  myMeshRenderer->OwnMaterial()->SetMainTexture(textureCopy);
  myMeshRenderer->SetEnabled(true);
}

bool DrawSurfacePrintout::HasTexture() const {
  return myMeshRenderer && myMeshRenderer->SharedMaterial() && myMeshRenderer->SharedMaterial()->MainTexture();
}

Shared<ComponentContainer::SerializableInternalCC> DrawSurfacePrintout::ConstructSerializableObject() {
  return MakeShared<PrintoutRecord>();
}

PrintoutRecord::Record PrintoutRecord::Clone(Record target) const {
  auto copy = GetObjAsType<PrintoutRecord>(target);
  copy->pixels = pixels;
  copy->width = width;
  copy->height = height;
  // Passes on the same copy, so that the base class adds its fields to it.
  return SerializableBaseCC::Clone(copy);
}

void PrintoutRecord::Save() {
  const DrawSurfacePrintout& printout = Live<DrawSurfacePrintout>();
  pixels = printout.cachedPixels;
  width = printout.cachedWidth;
  height = printout.cachedHeight;
  SerializableBaseCC::Save();
}

void PrintoutRecord::Load() {
  Live<DrawSurfacePrintout>().ApplyPixels(pixels, width, height);
  SerializableBaseCC::Load();
}
