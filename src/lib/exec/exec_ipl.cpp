/*
 * Runs an outside program as a child process through posix_spawnp, which looks the name up on PATH
 * and passes this process's environment, then blocks until the child ends and turns its exit into
 * a status.
 */
#include "src/lib/exec/exec_ipl.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace exec {

int ExecIpl::Run(const std::string& program, const std::vector<std::string>& args) const {
  // The arguments go straight to the program: no shell ever reads them.
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(program);
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(owned.size() + 1);
  for (auto& arg : owned) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return -1;
  }
  int status = 0;
  // A wait cut short by a signal is retried; any other failure answers -1.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace exec
