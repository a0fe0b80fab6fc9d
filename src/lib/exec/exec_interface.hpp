#pragma once

#include <string>
#include <vector>

namespace exec {

// Runs an outside program. The container keeps this interface field empty and holds an
// ExecIpl beside it; a service that needs to run programs names ExecIpl, or a test fake here.
class ExecInterface {
 public:
  virtual ~ExecInterface() = default;
  // Runs `program` (looked up on PATH) with `args`, without a shell, and waits for it: the exit
  // status, or -1 when it could not be started or did not exit normally.
  virtual int Run(const std::string& program, const std::vector<std::string>& args) const = 0;
};

}  // namespace exec
