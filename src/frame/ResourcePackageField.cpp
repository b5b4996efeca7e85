/*
 * Describes the field's package, one sound and one effect, with Behaviour as base.
 */
#include "frame/ResourcePackageField.h"

#include "engine/audio/SoundClip.h"

DESCRIBE(ResourcePackageField, Behaviour, Sfx_AttachTractor, Pfx_RustyPoof);
