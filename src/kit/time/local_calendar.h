#pragma once
// Conversions between instants of the system clock and the device's local
// calendar (the time zone and daylight saving of the machine).
#include <chrono>
#include <ctime>

namespace kit {

using SystemTimePoint = std::chrono::system_clock::time_point;

// The local calendar fields of `t`, the instant floored to its second.
std::tm ToLocalCalendar(SystemTimePoint t);

// The instant of a local date and time (month 1..12); fields out of range
// carry over as std::mktime does.
SystemTimePoint FromLocalCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace kit
