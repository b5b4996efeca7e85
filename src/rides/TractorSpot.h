#pragma once

#include "objects/Magnet.h"

/// The hitch of a tractor, which holds one of its tools.
class TractorSpot : public Magnet {};
