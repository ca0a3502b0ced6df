/*
 * Converts between the service's date texts and instants, in the device's local time. Parse reads
 * the date first and an optional time after it, checks the field ranges, then hands the numbers to
 * FromLocal; text it cannot accept gives nullopt.
 */
#include "pointsystem/screens/common/ps_date_time.h"

#include <cstdio>
#include <ctime>

#include "kit/time/local_calendar.h"
#include "shared/time/local_time.h"

namespace zorbel::screens {
namespace {

std::tm Local(PsDateTime::TimePoint t) { return kit::ToLocalCalendar(t); }

}  // namespace

PsDateTime::TimePoint PsDateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  return LocalTime::FromLocal(year, month, day, hour, minute, second);
}

std::optional<PsDateTime::TimePoint> PsDateTime::Parse(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char dateSep1 = 0, dateSep2 = 0;
  int consumed = 0;
  // %n stores the characters read but is not counted in the result, hence 5. The widths are
  // maxima, so "2024/3/5" passes with consumed at 8.
  if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%n", &year, &dateSep1, &month, &dateSep2, &day, &consumed) != 5) {
    return std::nullopt;
  }
  if (dateSep1 != dateSep2 || (dateSep1 != '/' && dateSep1 != '-')) return std::nullopt;
  std::string rest = text.substr(static_cast<std::size_t>(consumed));
  if (!rest.empty()) {
    if (rest[0] != ' ' && rest[0] != 'T') return std::nullopt;
    // Two fields are enough: " 09:05" gives 9 and 5, and second keeps its 0.
    int fields = std::sscanf(rest.c_str() + 1, "%2d:%2d:%2d", &hour, &minute, &second);
    if (fields < 2) return std::nullopt;
  }
  // %2d also accepts a sign, so negative values can get this far.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || hour < 0 ||
      minute < 0 || second < 0) {
    return std::nullopt;
  }
  return FromLocal(year, month, day, hour, minute, second);
}

std::string PsDateTime::DateText(TimePoint t) { return LocalTime::DateText(t); }

std::string PsDateTime::DateTimeText(TimePoint t) {
  std::tm p = Local(t);
  char text[48];
  // tm_year counts from 1900 and tm_mon from 0: 124 and 4 print as 2024/05.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday,
                p.tm_hour, p.tm_min, p.tm_sec);
  return text;
}

}  // namespace zorbel::screens
