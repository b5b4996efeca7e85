/*
 * Reads and writes the desktop clipboard through SDL while its video subsystem is initialised, and
 * otherwise falls back on a string kept in this process.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

#include <memory>

namespace engine::Clipboard {
namespace {

std::string ownText;

}  // namespace

std::string Text() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownText;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetText(const std::string& text) {
  ownText = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine::Clipboard
