#pragma once

#include <initializer_list>

#include "objects/ComponentContainer.h"

/// A ride that moves its cars between parents in play (a rail in front and one behind) puts them back under the
/// parents where the save found them, in the save's order, before their records are matched to them: so each car
/// stands where its record was saved, and the saved order is the scene's. A car or parent that the save does not
/// list stays as it is.
void PutCarsWhereSaved(const List<Ref<ComponentContainer>>& cars, std::initializer_list<Ref<Node>> parents,
                       const List<IDcomponent>& saved);
