#pragma once
// What the display shows while a program runs; drawn directly, never kept in dspLine.

inline constexpr const char* kRunningText = "  RUNNIN9  ";
