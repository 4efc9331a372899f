#pragma once
// Lets posted events and short timers run, for tests of the desktop subsystems.

void Settle(int milliseconds = 0);
