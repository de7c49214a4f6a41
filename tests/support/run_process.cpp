/*
 * Runs a program as a child with pipes on its standard input, output and error. The parent feeds
 * the input and drains both outputs in one poll loop, so a child blocked on writing output cannot
 * stall a parent blocked on writing input. Pipe owns both ends of each pipe and closes whatever is
 * still open when RunProcess returns or throws.
 */
#include "tests/support/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace {

// Created close-on-exec so the started program inherits no stray pipe ends. dup2 onto 0, 1 and 2
// makes copies that do not carry that flag.
struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() {
    if (pipe2(fd, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  }
  ~Pipe() {
    CloseEnd(0);
    CloseEnd(1);
  }
  void CloseEnd(int i) {
    if (fd[i] >= 0) close(fd[i]);
    fd[i] = -1;
  }
};

}  // namespace

// Keeps only those of the listed variables that are set, in the listed order.
std::vector<std::string> InheritedEnvironment() {
  std::vector<std::string> kept;
  for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "ODBCSYSINI", "ODBCINI",
                           "LANG", "LC_ALL", "TMPDIR"}) {
    if (const char* value = std::getenv(name)) kept.push_back(std::string(name) + "=" + value);
  }
  return kept;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& environment,
                         const std::string& input, const std::string& workingDirectory) {
  Pipe in, out, err;
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    // The child starts with the default SIGPIPE, as a program a web server starts
    // does, even though this process ignores it while feeding the child.
    signal(SIGPIPE, SIG_DFL);
    dup2(in.fd[0], 0);
    dup2(out.fd[1], 1);
    dup2(err.fd[1], 2);
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(127);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  // The parent drops the child's ends; otherwise reading stdout and stderr would never see end of
  // file after the child exits.
  in.CloseEnd(0);
  out.CloseEnd(1);
  err.CloseEnd(1);
  // With SIGPIPE ignored, writing to a child that has closed its input fails with EPIPE instead of
  // killing the test.
  signal(SIGPIPE, SIG_IGN);

  ProcessResult result;
  std::size_t written = 0;
  if (input.empty()) in.CloseEnd(1);
  char buffer[65536];
  while (out.fd[0] >= 0 || err.fd[0] >= 0) {
    pollfd fds[3];
    int n = 0;
    if (out.fd[0] >= 0) fds[n++] = {out.fd[0], POLLIN, 0};
    if (err.fd[0] >= 0) fds[n++] = {err.fd[0], POLLIN, 0};
    if (in.fd[1] >= 0) fds[n++] = {in.fd[1], POLLOUT, 0};
    if (poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in.fd[1]) {
        ssize_t w = write(in.fd[1], input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        // A failed write, such as EPIPE, or a complete one closes the input so the child sees end
        // of file. inputTaken later reports how many bytes got through.
        if (w < 0 || written == input.size()) in.CloseEnd(1);
        continue;
      }
      ssize_t r = read(fds[i].fd, buffer, sizeof buffer);
      std::string& sink = fds[i].fd == out.fd[0] ? result.out : result.err;
      if (r > 0) {
        sink.append(buffer, static_cast<std::size_t>(r));
      } else {
        (fds[i].fd == out.fd[0] ? out : err).CloseEnd(0);
      }
    }
  }
  in.CloseEnd(1);
  result.inputTaken = written;
  int status = 0;
  // Retries the wait when a signal interrupts it, so the child is always reaped before its status
  // is read.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
