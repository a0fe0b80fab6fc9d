/*
 * Reads env.dot under the root directory and puts each of its key=value lines into the process
 * environment.
 */
#include "src/lib/dotor/dotor.hpp"

#include <iostream>
#include <string_view>

#include "src/lib/lib/lib.hpp"
#include "src/lib/lib/lib.hpp"

namespace dotor {

void Dotor::Act(const ctx::Context& c) const {
  std::string path = Config->GetRootDir() + "/config/envs/env.dot";
  Load(c, Filesystem->MustReadFile(c, path));
  std::cerr << "Configuration loaded from " << path << "\n" << std::flush;
}

void Dotor::Load(const ctx::Context& c, const std::string& content) const {
  std::string_view rest = content;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.empty()) continue;
    // The first '=' splits the line, so "A=b=c" sets A to "b=c"; a later line with the same key
    // wins, and a "\r" before the newline stays in the value.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) lib::Panic("Invalid dot file for line " + std::string(line));
    lib::Poe(OperatingSystemInterface->Setenv(c, std::string(line.substr(0, eq)),
                                              std::string(line.substr(eq + 1))));
  }
}

}  // namespace dotor
