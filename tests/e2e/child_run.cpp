// child_run.cpp: fork, the streams set up in the child, exec; the parent
// feeds the input from a thread of its own and reads both outputs.
#include "tests/e2e/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// A pipe may take only part of the bytes, so each turn resumes at `done`.
void writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) return;  // the child has stopped reading
    done += static_cast<std::size_t>(wrote);
  }
}

// Puts `path` in the place of descriptor `target` in the child.
void openOnto(const std::string& path, int flags, int target) {
  const int fd = open(path.c_str(), flags, 0666);
  if (fd < 0) _exit(126);
  // When `target` was free, open may return that very number; closing it then would lose the
  // stream.
  if (fd != target) {
    dup2(fd, target);
    close(fd);
  }
}

}  // namespace

ChildResult runChild(const ChildRun& run) {
  // The setting holds for the whole process, and an ignored signal stays ignored through exec.
  signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not end us
  auto isClosed = [&](int fd) {
    return std::find(run.closed.begin(), run.closed.end(), fd) !=
           run.closed.end();
  };
  // -1 marks a stream without a pipe; the later steps test for it.
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  const bool inputPipe = !isClosed(0) && run.inputPath.empty();
  if (inputPipe && pipe(in) != 0) return {};
  if (!isClosed(1) && run.outputPath.empty() && pipe(out) != 0) return {};
  if (!isClosed(2) && pipe(err) != 0) return {};
  if (run.nonBlockingInput) {
    fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK);
  }

  std::vector<std::string> words;
  const char* wrapper = std::getenv("ZG_PROGRAM_WRAPPER");
  if (run.wrapped && wrapper != nullptr && *wrapper != '\0') {
    // The shell splits the wrapper into words, so it may carry its own arguments; "sh" fills $0
    // and the command becomes "$@".
    words = {"/bin/sh", "-c", std::string("exec ") + wrapper + " \"$@\"", "sh"};
  }
  words.insert(words.end(), run.command.begin(), run.command.end());
  std::vector<char*> argv;
  // argv points into `words`, which must not change from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string dir = run.workDir.string();

  const pid_t pid = fork();
  if (pid == 0) {
    // Only system calls from here to exec.
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (!run.inputPath.empty()) openOnto(run.inputPath, O_RDONLY, 0);
    if (!run.outputPath.empty()) {
      openOnto(run.outputPath, O_WRONLY | O_CREAT | O_TRUNC, 1);
    }
    if (inputPipe) dup2(in[0], 0);
    if (out[1] >= 0) dup2(out[1], 1);
    if (err[1] >= 0) dup2(err[1], 2);
    // The child must not keep in[1], or it would never see the end of its own input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
      if (fd > 2) close(fd);
    }
    // Closed last, so that no earlier open can take a freed number.
    for (int fd : run.closed) close(fd);
    if (run.fileSizeLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(run.fileSizeLimit),
                         static_cast<rlim_t>(run.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // Output ends only when every writing end is closed, the parent's copies included.
  for (int fd : {in[0], out[1], err[1]}) {
    if (fd >= 0) close(fd);
  }
  // Feeding from this thread could deadlock: a full input pipe would block it while the child
  // waits for its output to be read.
  std::thread feeder;
  if (inputPipe) {
    feeder = std::thread([&run, fd = in[1]] {
      for (std::size_t i = 0; i < run.inputPieces.size(); ++i) {
        if (i > 0) {
          std::this_thread::sleep_for(std::chrono::milliseconds(run.pauseMs));
        }
        writeAll(fd, run.inputPieces[i]);
      }
      close(fd);
    });
  }

  ChildResult result;
  pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&result.output, &result.errors};
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (streams[0].fd >= 0 || streams[1].fd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    // An interrupted poll is retried with the time left worked out anew; poll skips entries whose
    // fd is -1.
    if (poll(streams, 2, static_cast<int>(left.count())) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = read(streams[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        close(streams[i].fd);
        streams[i].fd = -1;
      }
    }
  }
  // Only a run stopped at the deadline leaves any open here.
  for (const pollfd& stream : streams) {
    if (stream.fd >= 0) close(stream.fd);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  // The feeder uses `run` by reference, so it must end before the return; once no reader is left,
  // its write fails and it stops.
  if (feeder.joinable()) feeder.join();
  // A child killed at the deadline gives 128 + 9 = 137.
  result.status = WIFEXITED(raw)     ? WEXITSTATUS(raw)
                  : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw)
                                     : -1;
  return result;
}
