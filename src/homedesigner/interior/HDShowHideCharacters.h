#pragma once

/// Keeps the characters out of a room while it is being edited.
namespace HDShowHideCharacters {

/// Shows or hides every character that stands in the room by itself, with no effect and no delay.
void SetVisibleInstantly(bool visible);

}  // namespace HDShowHideCharacters
