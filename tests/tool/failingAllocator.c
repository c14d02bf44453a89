/* Preloaded into vexa: counts the allocations of the C heap (malloc, calloc,
 * realloc and, through them, operator new) and makes the one numbered
 * ZYNVEXAU_FAIL_ALLOCATION fail, counting from 1; every other one is
 * served. ZYNVEXAU_FAIL_FROM instead fails that one and every later one, as
 * when memory is short from the start (from 1: libstdc++'s emergency pool
 * for exceptions, taken before main, too). At exit it writes the count to the file ZYNVEXAU_ALLOCATION_COUNT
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
static int failingOnward;
static int ready;

static int fails(void) {
    if (!ready) {
        const char* number = getenv("ZYNVEXAU_FAIL_ALLOCATION");
        const char* from = getenv("ZYNVEXAU_FAIL_FROM");
        failingOnward = from != NULL;
        failing = strtoul(failingOnward ? from : number != NULL ? number : "0", NULL, 10);
        ready = 1;
    }
    ++allocations;
    return failing != 0 && (failingOnward ? allocations >= failing : allocations == failing);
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
