#pragma once
// Qt spreads a large fill, image conversion or resampling over a pool thread per core,
// and threads started for a few milliseconds of painting then wait half a minute with
// their stacks and heaps before they end. The program's pool keeps to one thread.

void KeepPoolToOneThread();

// Every thread allocates from the one heap the program starts with. Left alone, each of
// the few short-lived threads (the X connection's reader, the session bus, the pool, the
// start-up's font and lock readers) gets a heap of its own, whose freed memory the others
// never use again. Called before any thread starts.
void ShareOneHeap();
