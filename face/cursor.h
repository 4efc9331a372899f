#pragma once
// The application-wide mouse cursor over the face's keys and display.

void ShowPointingCursor();
void ShowArrowCursor();
