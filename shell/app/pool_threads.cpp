#include "shell/app/pool_threads.h"

#include <QThreadPool>

void KeepPoolToOneThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }
