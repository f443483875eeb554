/*
 * Runs a program as a child process joined to this one by two pipes. Text sent goes down one, and
 * answers are gathered from the other into a buffer until a whole line is there. Both ways of
 * ending the child meet in reap, which collects its status and clears pid_, so the destructor
 * kills only a child still unreaped.
 */
#include "kill/Child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace killer {

namespace {

void closeIfOpen(int& descriptor) {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

}  // namespace

Child::Child(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  int toChild[2];
  int fromChild[2];
  // O_CLOEXEC drops these four descriptors at execv, while the dup2 copies stay. A child that kept
  // the write end of its own input would see no end of file.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + program.string());
  if (pid_ == 0) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  input_ = toChild[1];
  output_ = fromChild[0];
}

Child::~Child() {
  if (pid_ > 0) killNow();
}

void Child::send(const std::string& line) {
  const std::string text = line + '\n';
  for (std::size_t sent = 0; sent < text.size();) {
    const ssize_t written = write(input_, text.data() + sent, text.size() - sent);
    if (written <= 0) return;  // it has gone; the next read tells
    sent += written;
  }
}

std::optional<std::string> Child::readLine(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // Reading "a\nb\nc" returns "a" now and "b" on the next call; "c" waits for its newline.
    if (const auto end = buffered_.find('\n'); end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd waiting{.fd = output_, .events = POLLIN, .revents = 0};
    // Clamped because a negative timeout makes poll wait forever.
    if (poll(&waiting, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) return {};
    char chunk[65536];
    const ssize_t got = read(output_, chunk, sizeof chunk);
    if (got <= 0) return {};
    buffered_.append(chunk, got);
  }
}

int Child::finish() {
  // Must come before the wait, or both sides could wait on each other.
  closeIfOpen(input_);
  return reap();
}

int Child::killNow() {
  ::kill(pid_, SIGKILL);
  return reap();
}

int Child::reap() {
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  closeIfOpen(input_);
  closeIfOpen(output_);
  // Exit status 3 gives 3; death by SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace killer
