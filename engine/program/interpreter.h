#pragma once
// The program step interpreter: executes the line at the program pointer and moves the
// pointer on. It has no loop of its own: the face's run timer and SST drive it, and ask
// RunEnded before each line.

namespace Calculator {
void ExecuteCommand();

// Whether a running program has to stop before its next line: an error is pending or the
// pointer has left lines 0..999.
bool RunMustStop();

// Whether the run is over before its next line: stopped already, or stopped now because
// RunMustStop (a pointer below line 0 then goes back to 0, unless an error is pending).
bool RunEnded();
}  // namespace Calculator
