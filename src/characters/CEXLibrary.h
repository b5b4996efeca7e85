#pragma once

#include <string_view>

#include "characters/CEXConfig.h"

class CEOverrideCatalog;
class PlaysetObject;

/// The looks of all expressions. Asking for one that is missing throws.
class CEXLibrary : public Asset {
 public:
  struct Entry {
    CharacterExpression ExpressionType = CharacterExpression::Neutral;
    Ref<CEXConfig> Config;
  };

  List<Entry> BaseExpressions, ExpressionsAdult, ExpressionsBaby;
  List<Ref<CEOverrideCatalog>> OverrideCatalogs;

  /// Empty when the character has none.
  Ref<CEOverrideCatalog> TryGetOverrideCatalog(std::string_view characterName) const;
  static Ref<CEXConfig> GetExpression(const List<Entry>& entries, CharacterExpression expression);
  Ref<CEXConfig> GetBaseExpression(CharacterExpression expression) const {
    return GetExpression(BaseExpressions, expression);
  }
  Ref<CEXConfig> GetAdultExpression(CharacterExpression expression) const {
    return GetExpression(ExpressionsAdult, expression);
  }
  Ref<CEXConfig> GetBabyExpression(CharacterExpression expression) const {
    return GetExpression(ExpressionsBaby, expression);
  }
};

/// Menu expressions of its own for the character whose name this asset has.
class CEOverrideCatalog : public Asset {
 public:
  List<CEXLibrary::Entry> Overrides;

  bool HasOverrideFor(CharacterExpression expression) const;
  Ref<CEXConfig> GetOverriddenConfig(CharacterExpression expression) const {
    return CEXLibrary::GetExpression(Overrides, expression);
  }
};

namespace CharacterExpressionHelper {

Ref<CEXLibrary> GetDefaultLibrary();
/// For a menu expression, the owner must be a character.
Ref<CEXConfig> GetFeatureForOwner(Ref<PlaysetObject> owner, CharacterExpression expression);

}  // namespace CharacterExpressionHelper
