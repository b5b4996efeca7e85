#include "puzzles/BigMouthPuzzle.h"

DESCRIBE(BigMouthPuzzle, ComponentContainer);
