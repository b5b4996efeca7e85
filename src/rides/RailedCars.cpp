#include "rides/RailedCars.h"

#include <algorithm>

namespace {

int SavedIndex(const Ref<ComponentContainer>& container, const List<IDcomponent>& saved) {
  return container ? saved.IndexOf(container->MySaveState.MyID) : -1;
}

}  // namespace

void PutCarsWhereSaved(const List<Ref<ComponentContainer>>& cars, std::initializer_list<Ref<Node>> parents,
                       const List<IDcomponent>& saved) {
  struct Listed {
    int index;
    Ref<Node> node;
  };
  std::vector<Listed> rails, listedCars;
  for (const Ref<Node>& parent : parents) {
    const int at = parent ? SavedIndex(parent->GetComponent<ComponentContainer>(), saved) : -1;
    if (at >= 0) rails.push_back({at, parent});
  }
  for (const Ref<ComponentContainer>& car : cars) {
    const int at = SavedIndex(car, saved);
    if (at >= 0) listedCars.push_back({at, car->transform()});
  }
  std::ranges::sort(listedCars, {}, &Listed::index);
  for (const Listed& car : listedCars) {
    // The parent listed last before the car holds it: the list has each parent before what is under it.
    const Listed* holder = nullptr;
    for (const Listed& rail : rails)
      if (rail.index < car.index && (!holder || rail.index > holder->index)) holder = &rail;
    if (!holder) continue;
    car.node->GetComponent<ComponentContainer>()->DepthSorting.AttachToParentDepthSorter(holder->node, false, -1);
    car.node->SetSiblingIndex(holder->node->ChildCount() - 1);  // Behind the cars before it, on the same rail too.
  }
}
