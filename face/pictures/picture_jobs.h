#pragma once
// Picture work that the event loop does not wait for: decoding and resampling a keyboard
// picture for a new size takes tens of milliseconds. The work runs on a pool thread (on
// one: Qt spreads its own resampling over a thread per core only when called from outside
// its pool) and its result is handed to done() on the GUI thread at a later turn of the
// event loop.

#include <QImage>

#include <functional>

void MakeOffThread(std::function<QImage()> work, std::function<void(QImage)> done);

// Jobs started and not yet handed over.
int PictureJobsPending();

// While held, new jobs wait to start: lets a test see what is drawn before a picture is
// ready. Releasing starts the waiting jobs.
void HoldPictureJobs(bool hold);
