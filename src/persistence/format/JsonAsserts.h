/*
 * Lets JSON parsing code state which token or key must come next, and turns a mismatch into an
 * exception that names both what was expected and what was found.
 */
#pragma once

#include <fmt/format.h>

#include "engine/storage/JsonReader.h"

/// Checks of a reader's current token. They throw `FormatError`.
namespace VudizState::Persistence::JsonAsserts {

inline void ExpectToken(const engine::JsonReader& reader, engine::JsonToken expected) {
  if (reader.Token() == expected) return;
  throw engine::FormatError(
      fmt::format("Expected a {} token, but got {}", ToString(expected), ToString(reader.Token())));
}

inline void ExpectToken(const engine::JsonReader& reader, engine::JsonToken one, engine::JsonToken other) {
  if (reader.Token() == one || reader.Token() == other) return;
  throw engine::FormatError(
      fmt::format("Expected a {} or {} token, but got {}", ToString(one), ToString(other), ToString(reader.Token())));
}

/// Moves on to the next token, and checks that.
template <class... Tokens>
engine::JsonReader& ExpectNext(engine::JsonReader& reader, Tokens... expected) {
  // Moves before checking, so after a failure the reader already stands on the unexpected token.
  reader.Next();
  ExpectToken(reader, expected...);
  return reader;
}

// Leaves the reader on the key, not on its value. With "version" expected and the key "objects"
// found, it throws "Expected version but got objects".
inline void ExpectNextProperty(engine::JsonReader& reader, std::string_view name) {
  if (ExpectNext(reader, engine::JsonToken::PropertyName).Text() != name)
    throw engine::FormatError(fmt::format("Expected {} but got {}", name, reader.Text()));
}

}  // namespace VudizState::Persistence::JsonAsserts
