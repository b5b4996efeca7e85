/*
 * Finds the config that shows an expression on a given owner. GetFeatureForOwner loads the
 * library, takes base expressions from one shared list, and for the others asks first the catalog
 * named after the character, then the baby or adult list. A missing library, a missing entry or an
 * owner that is no character ends in an exception.
 */
#include "characters/CEXLibrary.h"

#include <stdexcept>

#include "characters/Character.h"

DESCRIBE_ENUM(CharacterExpression, Neutral, Blink, Happy, Surprised, Sleepy, Sick, GenericRage, GenericHeartEyes,
              GenericLaughter, GenericScream, GenericSick, GenericSob, GenericSurprise, GenericTongueOutWink,
              GenericYummy, GenericCelebrate, GenericFart, GenericFlushed, GenericHeartBreak, GenericHyperExcited,
              GenericPleading, GenericSmug, GenericStarStruck, GenericSweatSmile, GenericSad, GenericSleep,
              ZadavaRaisin, VeryHot, MediumHot, EvilSmirkRelay, EvilSmirkDay, EvilSmirkNight, Freezing);
DESCRIBE(CEXConfig::BaseFeatureConfig, void, HideFeature, UseCharacterUniqueBaseFeature, BaseFeature,
         TransitionFeatureAnimation, LoopingFeatureAnimation);
DESCRIBE(CEXConfig, Asset, Particles, ParticlesAlwaysVudizUp, FallbackFeature, HideNose, EyeBrows, Eyes, Mouth, Blush);
DESCRIBE(CEXConfigShake, CEXConfig);
DESCRIBE(CEXLibrary::Entry, void, ExpressionType, Config);
DESCRIBE(CEXLibrary, Asset, BaseExpressions, ExpressionsAdult, ExpressionsBaby, OverrideCatalogs);
DESCRIBE(CEOverrideCatalog, Asset, Overrides);

namespace {

constexpr const char* kLibraryPath = "CEXLibrary";

}  // namespace

// Empty slots are skipped, and the name must match exactly, case included.
Ref<CEOverrideCatalog> CEXLibrary::TryGetOverrideCatalog(std::string_view characterName) const {
  for (Ref<CEOverrideCatalog> catalog : OverrideCatalogs) {
    if (catalog && catalog->Name == characterName) return catalog;
  }
  return {};
}

// When an expression is listed twice, the earlier entry hides the later one. Only an absent entry
// throws; an entry whose Config is empty is returned as it is.
Ref<CEXConfig> CEXLibrary::GetExpression(const List<Entry>& entries, CharacterExpression expression) {
  for (const Entry& entry : entries) {
    if (entry.ExpressionType == expression) return entry.Config;
  }
  throw std::out_of_range(EnumName(expression));
}

bool CEOverrideCatalog::HasOverrideFor(CharacterExpression expression) const {
  return Overrides.FindIndex(
             [expression](const CEXLibrary::Entry& entry) { return entry.ExpressionType == expression; }) >= 0;
}

Ref<CEXLibrary> CharacterExpressionHelper::GetDefaultLibrary() { return Assets::Load<CEXLibrary>(kLibraryPath); }

Ref<CEXConfig> CharacterExpressionHelper::GetFeatureForOwner(Ref<PlaysetObject> owner, CharacterExpression expression) {
  Ref<CEXLibrary> library = GetDefaultLibrary();
  if (!library) throw std::runtime_error(fmt::format("There is no expression library at \"{}\"", kLibraryPath));
  // Settled before the owner is looked at, so a base expression can be asked for with any owner,
  // even an empty one.
  if (IsBaseFeature(expression)) return library->GetBaseExpression(expression);

  auto character = owner.As<Character>();
  if (!character) throw std::invalid_argument(fmt::format("Only a character can show {}", EnumName(expression)));
  Ref<CEOverrideCatalog> catalog = library->TryGetOverrideCatalog(character->NodeName());
  // Asked first because GetOverriddenConfig throws for an expression the catalog lacks. A catalog
  // can thus list a few expressions and leave the others to the age lists.
  if (catalog && catalog->HasOverrideFor(expression)) return catalog->GetOverriddenConfig(expression);
  return character->IsBaby() ? library->GetBabyExpression(expression) : library->GetAdultExpression(expression);
}
