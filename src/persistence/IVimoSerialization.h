#pragma once

#include "creator/SidewalkObj.h"
#include "engine/Engine.h"

/// What the sidewalk's views need of the save manager. A slot is a place in the current category's list.
class IVimoSerialization {
 public:
  virtual ~IVimoSerialization() = default;

  /// Lists the current category, with the most recently played near the middle, and spawns the middle chunk. Returns
  /// the list's length.
  virtual int LoadSideWalkObjs(bool shouldLoadSidewalkObjsInCurrentScene, bool shouldPlayWalkInAnim) = 0;
  virtual bool HasCharactersInSidewalkCategory(SidewalkCategoryID category) = 0;
  virtual void RemoveSidewalkObjFromChunk(Ref<SidewalkObj> object) = 0;
  /// `index` counts within the chunk that is shown.
  virtual void InsertSidewalkObjIntoChunk(Ref<SidewalkObj> object, int index, bool manuallyDropped) = 0;
  virtual int SidewalkObjSICCsInSidewalkCount() const = 0;
  virtual SidewalkCategoryID GetSidewalkCategoryFromSidewalkObjInCurrentSidewalk(int slot) const = 0;
  virtual SidewalkObj::AgeSetting GetSidewalkObjSilhouetteAge(int slot) const = 0;
};
