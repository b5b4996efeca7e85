/*
 * Lists the fields of the asset that times and shapes a new district's arrival.
 */
#include "globemap/ScaleUpDistrictSettings.h"

#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"

DESCRIBE(ScaleUpDistrictSettings, Asset, SubAnimationsStartTime, LocationBuildBeginTime, TimeBetweenLocations,
         CameraRumbleX, CameraRumbleY, ScaleX, RumbleSmoke, RumbleSound);
