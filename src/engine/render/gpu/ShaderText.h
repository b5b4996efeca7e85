#pragma once

#include <string>

#include "engine/render/Shader.h"

namespace engine::gpu {

enum class Stage { Vertex, Fragment };

/// A variant's defines and source, with what that includes. Throws `ContentError` when a file is missing.
std::string ShaderBody(const ShaderVariant& variant, const List<std::string>& keywords);
/// What comes before the body: the version, and the names that every shader can use.
std::string ShaderPreamble(Stage stage);

}  // namespace engine::gpu
