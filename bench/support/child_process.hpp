#pragma once
// A child process for the window benchmarks: started with its stderr on a pipe, read line by
// line until a marker arrives, its CPU time read from /proc, stopped by its own pid.
#include <sys/types.h>

#include <string>
#include <thread>
#include <vector>

namespace fb::bench {

class ChildProcess {
 public:
  /// Starts `path` with `args` (SDL's sound on its dummy driver).
  ChildProcess(const std::string& path, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Reads stderr until a line containing `marker` (returned whole) or until the child
  /// closes it or `seconds` pass (empty). Afterwards stderr is drained in the background,
  /// so a chatty child never blocks on a full pipe.
  std::string waitFor(const std::string& marker, double seconds);
  /// User plus system CPU seconds the child has used so far.
  double cpuSeconds() const;
  /// Ends the child (SIGTERM, then SIGKILL after 3 s); true when it had exited cleanly.
  bool stop();

 private:
  pid_t pid_ = -1;
  int errFd_ = -1;
  std::string seen_;
  std::thread drain_;
};

}  // namespace fb::bench
