#pragma once
// CPU time of the calling thread, as a std::chrono clock: timing a part of a benchmark by
// it keeps other work on a busy machine, which takes the core away now and then, out of
// that part's figure.
#include <time.h>

#include <chrono>

namespace fb::bench {

struct ThreadClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadClock>;
  static constexpr bool is_steady = true;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<rep>(t.tv_sec) * 1000000000 + t.tv_nsec));
  }
};

}  // namespace fb::bench
