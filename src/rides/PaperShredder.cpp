#include "rides/PaperShredder.h"

DESCRIBE(PaperShredder, Trash);
