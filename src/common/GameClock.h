#pragma once

#include <ctime>
#include <string>

// The game clock: seconds since 00:00:00 local time on 1 January 2000, with every year counted as
// 366 days. Every stored deadline is a value of this clock, so the formula is part of the saved
// game: it must never change, not even to make the clock monotonic.
//
// Each function reads the local time afresh. Code that needs several fields of one instant (a loop
// that must not see the second tick in its middle) reads engine::Clock::localNow() once and passes
// it to the `...At` forms.

int gameClockSeconds();
int gameClockSecondsAt(const std::tm& localTime);

int currentYear();        // for example 2026
int currentMonth();       // 1..12
int currentDayOfMonth();  // 1..31
int currentDayOfYear();   // 0..365, 1 January is 0
int currentHour();        // 0..23
int currentMinute();      // 0..59
int currentSecond();      // 0..59, 60 on a leap second
int daysInCurrentMonth(); // 28..31
int daysInMonthAt(const std::tm& localTime);

// "1d 01:01:01" from a day on, else "01:01:01". A negative count reads as 0.
std::string formatCountdown(int seconds);
// "MM:SS" under an hour, else "HH:MM:SS"; whole days are dropped. A negative count reads as 0.
std::string formatCountdownShort(int seconds);
