/*
 * Destroys the whole node it sits on, not just itself.
 */
#include "presentation/scenery/BackgroundSvgLoader.h"

DESCRIBE(BackgroundSvgLoader, Behaviour);

void BackgroundSvgLoader::OnFirstFrame() { Destroy(node()); }
