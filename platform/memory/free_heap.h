#pragma once
// Hands the pages the heap keeps free back to the system, where the C library can: after
// large or very many blocks go, glibc keeps their pages unless it is told.

#ifdef __GLIBC__
#include <malloc.h>
#endif

inline void GiveFreeHeapBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
