#pragma once
// What a screen reader finds on the tape: the row list as a table of keystroke and
// display cells, and each tool button as a button named by its title with a press action.

// Installs the factories once; the list and the buttons call it as they are made.
void InstallTapeAccessibility();
