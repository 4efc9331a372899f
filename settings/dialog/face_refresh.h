#pragma once
// What a setting change shows at once on the face, the memory view and the tape. While
// the calculator is off or a program runs the face is left as it is: its next refresh
// (ON, the end of the run) shows the new setting.

// The display line again in the new format, decimals, separator or digit count: the
// program line in program mode, else X. A new digit count also resizes the frame.
void RefreshDisplayLine(bool digitsChanged);

// The display colour from the brightness, on the face, the memory view and the tape.
void RepaintBrightness();

// Everything the factory settings changed: display, colour and annunciators, the
// window's layout and pane check marks, the memory view and the tape.
void ShowFactorySettings();
