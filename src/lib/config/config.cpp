/*
 * Resolves the root directory and the run mode, and reads environment variables through the
 * operating-system interface on every call. GetRootDir takes the first of three sources: an
 * explicit Data.RootDir, then the ROOT_DIR variable, then the build-time default. The run-mode
 * checks all go through RunModeOf, so the name ENV appears in one place only.
 */
#include "src/lib/config/config.hpp"

#include <filesystem>

#include "src/lib/error/error.hpp"

namespace config {

std::string Config::DefaultRootDir() {
  std::string cleaned =
      std::filesystem::absolute(TAVORO_DEFAULT_ROOT_DIR).lexically_normal().string();
  while (cleaned.size() > 1 && cleaned.back() == '/') cleaned.pop_back();
  return cleaned;
}

std::string Config::GetRootDir() const {
  if (!Data.RootDir.empty()) return Data.RootDir;
  // A set ROOT_DIR takes precedence over the build-time default.
  if (auto root = OperatingSystemInterface->LookupEnv(ctx::Background(), "ROOT_DIR")) {
    return *root;
  }
  return DefaultRootDir();
}

std::string Config::RunModeOf(const operating_system::OperatingSystemInterface& os,
                              const ctx::Context& c) {
  return os.Getenv(c, "ENV");
}

std::string Config::GetRunMode(const ctx::Context& c) const {
  return RunModeOf(*OperatingSystemInterface, c);
}

bool Config::IsDevEnv() const {
  return GetRunMode(ctx::Background()) == "dev";
}

bool Config::IsDevOrTestEnv() const {
  const std::string env = GetRunMode(ctx::Background());
  return env == "dev" || env == "test";
}

std::string Config::GetEnvValue(const ctx::Context& c, const std::string& key) const {
  return OperatingSystemInterface->Getenv(c, key);
}

bool Config::HasEnvValue(const ctx::Context& c, const std::string& key) const {
  return OperatingSystemInterface->LookupEnv(c, key).has_value();
}

std::string Config::MustGetEnvValue(const ctx::Context& c, const std::string& key) const {
  // The presence check comes first because Getenv alone cannot tell an unset variable from one set
  // to the empty text.
  if (!HasEnvValue(c, key)) erro::P(erro::N("env variable key not exist")->KV("key", key));
  return GetEnvValue(c, key);
}

}  // namespace config
