#pragma once
// Keeps the heap between benchmark runs. With glibc's default a large freed
// block goes back to the system and is faulted in again on the next run, so
// a plain parse timed the kernel's page clearing rather than the parse, and
// by how much depended on the sizes run before it.
#include <cstdlib>   // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>

inline const bool fMontonFijoBench = [] {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();
#endif
