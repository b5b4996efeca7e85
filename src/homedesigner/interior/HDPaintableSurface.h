#pragma once

#include "homedesigner/interior/CatalogSwatchInfo.h"
#include "objects/ComponentContainer.h"

/// A wall or floor that remembers what it has been painted with.
class HDPaintableSurface : public ComponentContainer {
 public:
  class SerializableHDPaintableSurface;

  CatalogSwatchInfo initialCatalogSwatchInfo;

  Shared<SerializableInternalCC> ConstructSerializableObject() override;
};

class HDPaintableSurface::SerializableHDPaintableSurface : public ComponentContainer::SerializableInternalCC {
 public:
  CatalogSwatchInfo catalogSwatchInfo;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
