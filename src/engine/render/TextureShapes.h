#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Makes the texture a white picture of the shape, which fills it but for a thin margin.
void DrawTextureShape(Texture& texture, TextureShape shape);

}  // namespace engine
