/*
 * Turns actions in the expression menu into named analytics events, each passed through one helper
 * with its properties as a map. Opening stores a start time that closing reads to report a
 * duration, so the two calls belong in pairs, open first. Applied expressions are sampled; the
 * other events are passed on at every call.
 */
#include "characters/CEMenuAnalyticsFacade.h"

#include <cmath>

#include "characters/Character.h"
#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"

DESCRIBE(CEMenuAnalyticsFacade, Behaviour);

namespace {

constexpr float kAppliedReportChance = 0.1f;

void Track(const std::string& name, Data::Map properties = {}) {
  Kelo::ReachKit::Facade::TrackEvent(name, properties, true);
}

}  // namespace

void CEMenuAnalyticsFacade::OpenedMenu() {
  openTime_ = Time::Now();
  Track("dqx_expression_menu_open", {{"location", PlaysetPlugin::CurrentSceneName()}});
}

void CEMenuAnalyticsFacade::ClosedMenu() const {
  // Whole seconds since the last OpenedMenu: 2.5 becomes 2 and 3.5 becomes 4.
  const int seconds = static_cast<int>(std::nearbyint(Time::Now() - openTime_));  // Halves go to the even one.
  Track("dqx_expression_menu_closed", {{"duration", seconds}});
}

void CEMenuAnalyticsFacade::AppliedToCharacter(Ref<Character> character, CharacterExpression before,
                                               CharacterExpression after) const {
  // Only a draw above 0.9 goes on to be reported, so one event stands for roughly ten applied
  // expressions.
  if (Random::Value() <= 1 - kAppliedReportChance) return;
  Track("dqx_expression_applied", {{"character_name", character->NodeName()},
                                   {"before_after", fmt::format("{}->{}", EnumName(before), EnumName(after))}});
}

void CEMenuAnalyticsFacade::ExpressionTapped() const { Track("expression_tapped"); }

void CEMenuAnalyticsFacade::EndDrag(CharacterExpression expression, int characterCount) const {
  Track("dqx_expression_dragged", {{"expression_name", EnumName(expression)}, {"character_count", characterCount}});
}

void CEMenuAnalyticsFacade::InvalidApplyOnFantasyCharacter(Ref<Character> character) const {
  Track("dqx_expression_apply_invalid", {{"character_name", character->NodeName()}});
}
