#pragma once

/// What a face shows. The first six are the reactions that props cause; the rest come from the expression menu.
enum class CharacterExpression {
  Neutral,
  Blink,
  Happy,
  Surprised,
  Sleepy,
  Sick,
  GenericRage,
  GenericHeartEyes,
  GenericLaughter,
  GenericScream,
  GenericSick,
  GenericSob,
  GenericSurprise,
  GenericTongueOutWink,
  GenericYummy,
  GenericCelebrate,
  GenericFart,
  GenericFlushed,
  GenericHeartBreak,
  GenericHyperExcited,
  GenericPleading,
  GenericSmug,
  GenericStarStruck,
  GenericSweatSmile,
  GenericSad,
  GenericSleep,
  ZadavaRaisin,
  VeryHot,
  MediumHot,
  EvilSmirkRelay,  ///< Never shown: it stands for one of the next two.
  EvilSmirkDay,
  EvilSmirkNight,
  Freezing,
};

inline constexpr int kCharacterExpressionCount = static_cast<int>(CharacterExpression::Freezing) + 1;

namespace CharacterExpressionHelper {

constexpr bool IsBaseFeature(CharacterExpression expression) { return expression <= CharacterExpression::Sick; }

}  // namespace CharacterExpressionHelper
