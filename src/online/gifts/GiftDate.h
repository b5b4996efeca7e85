/*
 * Holds a calendar day without a time, which gifts use for their start date, with its storage,
 * text forms and comparisons.
 */
#pragma once

#include <string>

#include "engine/core/Time.h"

class BinaryReader;
class BinaryWriter;

struct GiftDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;

  static GiftDate FromDateTime(const engine::DateTime& date) { return {date.year, date.month, date.day}; }
  static GiftDate Load(BinaryReader& reader);
  void Write(BinaryWriter& writer) const;

  /// "20203" for March 2020.
  std::string GetMonthHash() const;
  /// "2020-3-7".
  std::string ToString() const;
  static bool IsSameMonth(GiftDate a, GiftDate b) { return a.Year == b.Year && a.Month == b.Month; }
  static bool IsSameDay(GiftDate a, GiftDate b) { return a == b; }
  /// Sorts the latest first.
  static bool GiftDateSorterByDay(GiftDate a, GiftDate b) { return a > b; }

  // Compares Year, then Month, then Day, as they are declared. Moving the fields would break the
  // sorting by date.
  auto operator<=>(const GiftDate&) const = default;
};
