#pragma once
// A piece of a test run in a child process: for what must not touch the test
// itself (another user, a file-size limit, a program that may be killed).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace kambrel::testing_support {

struct TChildRun {
  int status = -1;  // the exit status, or 128 + the signal that ended the child, as a shell says
  std::string err;  // what the child wrote to its standard error
};

// Runs `body` in a forked child with its standard error caught; the child ends
// with the value `body` returns (or by an exec inside it).
inline TChildRun RunInChild(const std::function<int()>& body) {
  TChildRun run;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return run;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    ::dup2(pipeFds[1], STDERR_FILENO);
    ::close(pipeFds[1]);
    const int code = body();
    std::fflush(nullptr);
    ::_exit(code);
  }
  ::close(pipeFds[1]);
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
    run.err.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return run;
  run.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return run;
}

}  // namespace kambrel::testing_support
