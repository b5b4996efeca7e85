// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkCategorySign.h"

auto SidewalkCategorySign::GetNextCategory(SidewalkCategoryID /*current*/) -> SidewalkCategoryID {
  NotBuiltYet("SidewalkCategorySign::GetNextCategory");
}
auto SidewalkCategorySign::OnCreate() -> void { NotBuiltYet("SidewalkCategorySign::OnCreate"); }
auto SidewalkCategorySign::OnActivate() -> void { NotBuiltYet("SidewalkCategorySign::OnActivate"); }
auto SidewalkCategorySign::ManagedTick() -> void { NotBuiltYet("SidewalkCategorySign::ManagedTick"); }
auto SidewalkCategorySign::OnDeactivate() -> void { NotBuiltYet("SidewalkCategorySign::OnDeactivate"); }
auto SidewalkCategorySign::SwitchCategoryWithParams(SwitchCategoryParams /*options*/) -> void {
  NotBuiltYet("SidewalkCategorySign::SwitchCategoryWithParams");
}
auto SidewalkCategorySign::UpdateCategoriesAfterAdd() -> void {
  NotBuiltYet("SidewalkCategorySign::UpdateCategoriesAfterAdd");
}
auto SidewalkCategorySign::UpdateCategoriesAfterRemove() -> void {
  NotBuiltYet("SidewalkCategorySign::UpdateCategoriesAfterRemove");
}
auto SidewalkCategorySign::SwitchCategoryRoutine(SwitchCategoryParams /*options*/) -> Routine {
  NotBuiltYet("SidewalkCategorySign::SwitchCategoryRoutine");
}
auto SidewalkCategorySign::EmptyRow() -> void { NotBuiltYet("SidewalkCategorySign::EmptyRow"); }
auto SidewalkCategorySign::RevealRow() const -> void { NotBuiltYet("SidewalkCategorySign::RevealRow"); }
