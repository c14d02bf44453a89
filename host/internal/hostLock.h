// The hosts' one lock: an SRWLOCK on Windows, a pthread mutex elsewhere.
// Both start from a constant initialiser and need no destructor, so a lock
// at namespace scope is set up by the loader's copy of the data alone; and
// on Windows no host pulls in the posix threading runtime, whose TLS slot a
// DLL would take at every load and never give back. Shared by the hosts'
// sources, not installed.
#ifndef HOST_LOCK_H
#define HOST_LOCK_H

#if defined(_WIN32)
#include "host/internal/platformRuntime.h"
#else
#include <pthread.h>
#endif

struct tHostLock {
#if defined(_WIN32)
    ZYN_SRWLOCK native;
    void acquire() { AcquireSRWLockExclusive(&native); }
    void release() { ReleaseSRWLockExclusive(&native); }
#else
    pthread_mutex_t native;
    void acquire() { pthread_mutex_lock(&native); }
    void release() { pthread_mutex_unlock(&native); }
#endif
};

#if defined(_WIN32)
#define ZYN_HOST_LOCK_INIT \
    { ZYN_SRWLOCK_INIT }
#else
#define ZYN_HOST_LOCK_INIT \
    { PTHREAD_MUTEX_INITIALIZER }
#endif

// Holds a lock for a scope.
class tHostLockGuard {
public:
    explicit tHostLockGuard(tHostLock& lock) : _lock(lock) { _lock.acquire(); }
    ~tHostLockGuard() { _lock.release(); }
    tHostLockGuard(const tHostLockGuard&) = delete;
    tHostLockGuard& operator=(const tHostLockGuard&) = delete;

private:
    tHostLock& _lock;
};

#endif
