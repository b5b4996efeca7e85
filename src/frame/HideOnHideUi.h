#pragma once

#include "engine/Engine.h"

/// Marks what disappears when the interface is hidden.
class HideOnHideUi : public Behaviour {};
