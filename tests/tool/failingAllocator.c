/* Preloaded into vexa: counts the allocations of the C heap (malloc, calloc,
 * realloc and, through them, operator new) and makes the one numbered
 * ZYNVEXAU_FAIL_ALLOCATION fail, counting from 1; every other one is
 * served. At exit it writes the count to the file ZYNVEXAU_ALLOCATION_COUNT
 * names. The allocations of the dynamic loader before this library is in
 * place, and glibc's own internal ones, are not counted. */
#define _GNU_SOURCE
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* block, size_t size);

static unsigned long allocations;
static unsigned long failing;
static int ready;

static int fails(void) {
    if (!ready) {
        const char* number = getenv("ZYNVEXAU_FAIL_ALLOCATION");
        failing = number != NULL ? strtoul(number, NULL, 10) : 0;
        ready = 1;
    }
    return ++allocations == failing;
}

/* Exported, against the project's hidden default, to stand in for libc's. */
#define INTERPOSED __attribute__((visibility("default")))
INTERPOSED void* malloc(size_t size) { return fails() ? NULL : __libc_malloc(size); }
INTERPOSED void* calloc(size_t count, size_t size) { return fails() ? NULL : __libc_calloc(count, size); }
INTERPOSED void* realloc(void* block, size_t size) { return fails() ? NULL : __libc_realloc(block, size); }

__attribute__((destructor)) static void writeCount(void) {
    const char* path = getenv("ZYNVEXAU_ALLOCATION_COUNT");
    const unsigned long count = allocations; /* before fopen's own */
    FILE* file;
    if (path == NULL) return;
    failing = 0;
    file = fopen(path, "w");
    if (file == NULL) return;
    fprintf(file, "%lu\n", count);
    fclose(file);
}
