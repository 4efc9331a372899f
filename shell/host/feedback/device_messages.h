#pragma once
// Without an audio device Qt Multimedia warns at every sound it plays, and its PulseAudio
// backend once that it found no server. Those warnings become one line of the program's
// own, once; every other message goes on to the handler that was there before.

void QuietMissingAudioDevice();
