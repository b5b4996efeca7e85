#pragma once

#include "homedesigner/exterior/AbstractBuilding.h"

/// A building that the child may put on a slot of the home designer's district.
class HomeDesignerBuilding : public AbstractBuilding {};
