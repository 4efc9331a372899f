#pragma once
// Lets posted events and short timers run, for tests of the desktop subsystems.

#include <functional>

void Settle(int milliseconds = 0);

// Lets events run until done() holds or the deadline passes; whether it held.
bool SettleUntil(const std::function<bool()>& done, int deadlineMs = 5000);

// Lets events run until a precise timer of that interval, started now, has fired: every
// timer due before it has run by then. For checks that something did not happen.
void SettlePast(int milliseconds);
