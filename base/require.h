// require.h: ZG_REQUIRE, the check of what a function's contract says the
// caller guarantees (a header's "REQUIRES:").
//
// The test, sanitizer and fuzz builds define ZG_CHECK_REQUIRES, and a broken
// guarantee then ends the program at once with its place; the release
// builds check nothing, as their callers keep the guarantees.
#pragma once

#if defined(ZG_CHECK_REQUIRES)
#include <cstdio>
#include <cstdlib>
#define ZG_REQUIRE(condition)                                           \
  do {                                                                  \
    if (!(condition)) {                                                 \
      std::fprintf(stderr, "%s:%d: requirement broken: %s\n", __FILE__, \
                   __LINE__, #condition);                               \
      std::abort();                                                     \
    }                                                                   \
  } while (false)
#else
#define ZG_REQUIRE(condition) static_cast<void>(0)
#endif
