/*
 * Both are process-wide settings, made before the threads they govern start.
 */
#include "shell/app/pool_threads.h"

#include <QThreadPool>

#include <malloc.h>

void KeepPoolToOneThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

void ShareOneHeap() { mallopt(M_ARENA_MAX, 1); }
