#pragma once

#include "objects/Trash.h"

/// A bin that takes only paper and food.
class PaperShredder : public Trash {};
