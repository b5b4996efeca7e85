/*
 * Hands its brush area to the big mouth puzzle on activation.
 */
#include "rides/GiantToothbrush.h"

#include "puzzles/BigMouthPuzzle.h"

DESCRIBE(GiantToothbrush, Behaviour, brushArea);

void GiantToothbrush::OnActivate() { BigMouthPuzzle::AddBrushArea(brushArea); }
