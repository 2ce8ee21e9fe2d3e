/*
 * Runs one child program over a stderr pipe that the constructor opens, waitFor reads and a drain
 * thread then empties. Bytes gather in seen_ across reads, so a marker split between two of them
 * is still found. The drain thread takes over when waitFor returns, so later output reaches no
 * further waitFor call. stop reaps the child before joining that thread, and the destructor relies
 * on it for cleanup.
 */
#include "bench/support/child_process.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fb::bench {

ChildProcess::ChildProcess(const std::string& path, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<std::string> copy = args;
    std::string self = path;
    std::vector<char*> argv{self.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(self.c_str(), argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers inherited
    // from the parent.
    _exit(127);
  }
  // While the parent held this write end, reads would never reach end of file and the drain thread
  // could not finish.
  close(fds[1]);
  errFd_ = fds[0];
}

ChildProcess::~ChildProcess() {
  stop();
}

std::string ChildProcess::waitFor(const std::string& marker, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  std::string found;
  char buf[512];
  while (errFd_ >= 0 && found.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{errFd_, POLLIN, 0};
    // A timeout loops back to the deadline check, which ends the wait.
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t n = read(errFd_, buf, sizeof buf);
    if (n <= 0) break;
    seen_.append(buf, static_cast<size_t>(n));
    const size_t at = seen_.find(marker);
    if (at == std::string::npos) continue;
    const size_t start = seen_.rfind('\n', at);
    const size_t end = seen_.find('\n', at);
    // With "a\nready 5\nb" and marker "ready", start is 1 and end 9, so substr(2, 7) gives "ready
    // 5".
    found =
        seen_.substr(start == std::string::npos ? 0 : start + 1,
                     end == std::string::npos ? std::string::npos : end - (start == std::string::npos ? 0 : start + 1));
  }
  if (!drain_.joinable() && errFd_ >= 0) {
    drain_ = std::thread([fd = errFd_] {
      char sink[4096];
      while (read(fd, sink, sizeof sink) > 0) {
      }
    });
  }
  return found;
}

double ChildProcess::cpuSeconds() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(in, line);
  // Fields after the command name (which may hold spaces) start at the state, field 3;
  // utime and stime are fields 14 and 15.
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i >= 14) ticks += std::strtod(field.c_str(), nullptr);
  }
  // 250 user and 50 system ticks at 100 per second give 3.0.
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool ChildProcess::stop() {
  if (pid_ <= 0) return false;
  kill(pid_, SIGTERM);
  int status = 0;
  bool exited = false;
  for (int i = 0; i < 300 && !exited; ++i) {
    exited = waitpid(pid_, &status, WNOHANG) == pid_;
    if (!exited) usleep(10000);
  }
  if (!exited) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  // Makes a repeated stop, such as the destructor's, return at once instead of signalling a reaped
  // pid.
  pid_ = -1;
  if (drain_.joinable()) drain_.join();  // the pipe closed with the child
  if (errFd_ >= 0) close(errFd_);
  errFd_ = -1;
  // A child that SIGTERM kills outright gives false; it must handle the signal and exit with 0.
  return exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace fb::bench
