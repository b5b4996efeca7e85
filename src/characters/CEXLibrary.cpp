// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CEXLibrary.h"

auto CEXLibrary::TryGetOverrideCatalog(std::string_view /*characterName*/) const -> Ref<CEOverrideCatalog> {
  NotBuiltYet("CEXLibrary::TryGetOverrideCatalog");
}
auto CEXLibrary::GetExpression(const List<Entry>& /*entries*/, CharacterExpression /*expression*/) -> Ref<CEXConfig> {
  NotBuiltYet("CEXLibrary::GetExpression");
}
auto CEOverrideCatalog::HasOverrideFor(CharacterExpression /*expression*/) const -> bool {
  NotBuiltYet("CEOverrideCatalog::HasOverrideFor");
}
auto CharacterExpressionHelper::GetDefaultLibrary() -> Ref<CEXLibrary> {
  NotBuiltYet("CharacterExpressionHelper::GetDefaultLibrary");
}
auto CharacterExpressionHelper::GetFeatureForOwner(Ref<PlaysetObject> /*owner*/, CharacterExpression /*expression*/)
    -> Ref<CEXConfig> {
  NotBuiltYet("CharacterExpressionHelper::GetFeatureForOwner");
}
