#pragma once

#include "src/lib/exec/exec_interface.hpp"

namespace exec {

// Starts programs as child processes of this one.
class ExecIpl : public ExecInterface {
 public:
  int Run(const std::string& program, const std::vector<std::string>& args) const override;
};

}  // namespace exec
