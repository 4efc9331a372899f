#pragma once
// Qt spreads a large fill, image conversion or resampling over a pool thread per core,
// and threads started for a few milliseconds of painting then wait half a minute with
// their stacks and heaps before they end. The program's pool keeps to one thread.

void KeepPoolToOneThread();
