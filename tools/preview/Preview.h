#pragma once

#include <filesystem>

#include "engine/render/Texture.h"
#include "tools/bake/art/ArtBaker.h"

/// Pictures of drawings and templates, made the way the game makes them. The caller destroys the textures.
namespace preview {

/// Has the game draw from this art, in place of the package's gradients and of its bundles in the same slots.
void UseArt(const art::BakedArt& baked);

/// What a camera sees of `view`, on white and with smooth edges. Throws without a graphics driver.
engine::Ref<engine::Texture> Photograph(engine::Rect view, engine::Vec2i size);

/// The view box in the middle of a white square: of one frame, or of the file as any viewer shows it.
engine::Ref<engine::Texture> PictureOfDrawing(art::Source source, std::optional<int> frame, int size);
/// The drawings of a template of the package, as they are authored.
engine::Ref<engine::Texture> PictureOfTemplate(const std::string& resourcePath, int size);

/// A subject is "FILE.svg", "FILE.svg#FRAME" or a template's resource path. One gives its picture, and several a
/// labelled sheet with a cell for each frame.
engine::Ref<engine::Texture> PictureOf(const std::vector<std::string>& subjects, int size);

}  // namespace preview
