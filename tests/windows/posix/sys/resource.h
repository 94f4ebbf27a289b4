#pragma once
// The few POSIX calls the widget tests use, for their Windows build: Windows
// has no resource limits and no user ids, so every call fails (-1) and the
// tests that need them are left out by name in the Windows stage.
#include <cerrno>
#include <csignal>

#ifndef SIGXFSZ
#define SIGXFSZ 25
#endif
#define RLIMIT_FSIZE 1

using rlim_t = unsigned long long;
struct rlimit {
    rlim_t rlim_cur;
    rlim_t rlim_max;
};

inline int getrlimit(int, struct rlimit*) {
    errno = ENOSYS;
    return -1;
}
inline int setrlimit(int, const struct rlimit*) {
    errno = ENOSYS;
    return -1;
}
inline int geteuid() { return 1; }
