#include "homedesigner/interior/HDPaintableSurface.h"

#include "persistence/Persist.h"

DESCRIBE(HDPaintableSurface, ComponentContainer, initialCatalogSwatchInfo);
PERSIST(HDPaintableSurface::SerializableHDPaintableSurface, ComponentContainer::SerializableInternalCC,
        SerializableHDPaintableSurface, catalogSwatchInfo);

Shared<ComponentContainer::SerializableInternalCC> HDPaintableSurface::ConstructSerializableObject() {
  return MakeShared<SerializableHDPaintableSurface>();
}

Shared<ComponentContainer::SerializableInternalCC> HDPaintableSurface::SerializableHDPaintableSurface::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableHDPaintableSurface>(target);
  copy->catalogSwatchInfo = catalogSwatchInfo;
  return SerializableInternalCC::Clone(copy);
}

void HDPaintableSurface::SerializableHDPaintableSurface::Save() {
  catalogSwatchInfo = Live<HDPaintableSurface>().initialCatalogSwatchInfo;
  SerializableInternalCC::Save();
}

void HDPaintableSurface::SerializableHDPaintableSurface::Load() {
  if (!catalogSwatchInfo.Id.empty()) Live<HDPaintableSurface>().initialCatalogSwatchInfo = catalogSwatchInfo;
  SerializableInternalCC::Load();
}
