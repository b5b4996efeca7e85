#include "puzzles/WaterfallPuzzle.h"

#include "persistence/Persist.h"

PERSIST(WaterfallPuzzle::HiddenEntitySaveData, void, HiddenEntitySaveData, IDcomponent, Index);
PERSIST_LIST(WaterfallPuzzle::HiddenEntitySaveData, HiddenEntitySaveDataList);
