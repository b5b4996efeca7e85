#pragma once

#include "engine/Engine.h"

/// Marks the interface camera, on which the loading screen is shown.
class GUICamera : public Behaviour {};
