// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CEMenuAnalyticsFacade.h"

auto CEMenuAnalyticsFacade::OpenedMenu() -> void { NotBuiltYet("CEMenuAnalyticsFacade::OpenedMenu"); }
auto CEMenuAnalyticsFacade::ClosedMenu() const -> void { NotBuiltYet("CEMenuAnalyticsFacade::ClosedMenu"); }
auto CEMenuAnalyticsFacade::AppliedToCharacter(Ref<Character> /*character*/, CharacterExpression /*before*/,
                                               CharacterExpression /*after*/) const -> void {
  NotBuiltYet("CEMenuAnalyticsFacade::AppliedToCharacter");
}
auto CEMenuAnalyticsFacade::ExpressionTapped() const -> void { NotBuiltYet("CEMenuAnalyticsFacade::ExpressionTapped"); }
auto CEMenuAnalyticsFacade::EndDrag(CharacterExpression /*expression*/, int /*characterCount*/) const -> void {
  NotBuiltYet("CEMenuAnalyticsFacade::EndDrag");
}
auto CEMenuAnalyticsFacade::InvalidApplyOnFantasyCharacter(Ref<Character> /*character*/) const -> void {
  NotBuiltYet("CEMenuAnalyticsFacade::InvalidApplyOnFantasyCharacter");
}
