/*
 * Points the stderr descriptor at /dev/null for the object's lifetime and puts a saved duplicate
 * back afterwards; off Unix both ends do nothing.
 */
#include "platform/sdl/quiet_stderr.hpp"

#include <cstdio>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fb {

#if defined(__unix__)
QuietStderr::QuietStderr() {
  // Flushed first, so text already buffered still reaches the real stderr.
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) ::close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}
#else
QuietStderr::QuietStderr() = default;
QuietStderr::~QuietStderr() = default;
#endif

}  // namespace fb
