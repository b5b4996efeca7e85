#include "globemap/MapAnimationManager.h"

#include "globemap/GlobeDistrict.h"

DESCRIBE(MapAnimationManager, Behaviour);

void MapAnimationManager::InsertDistricts(const List<DistrictInsertionContainer>& insertions,
                                          Action<const DistrictInsertionContainer&> onInserted) {
  for (const DistrictInsertionContainer& insertion : insertions) onInserted(insertion);
  AnimationFinished.Raise();
}
