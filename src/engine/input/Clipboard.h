#pragma once

#include <string>

/// The desktop's clipboard. With no window it is the program's own.
namespace engine::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace engine::Clipboard
