// Reads arbitrary project files for the development tool's project id: a file either gives the
// id or ends in an error value, never a crash, and the request being recorded is unaffected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdlib.h>
#include <memory>
#include <string>

#include "src/lib/dev_tool/dev_tool.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The environment name is read from the process itself.
  static const bool dev = ::setenv("ENV", "dev", 1) == 0;
  (void)dev;
  auto os = std::make_shared<middlewares::testing::FakeOs>();
  // An address that is not one: the post fails at once, after the project file was read.
  os->Env = {{"ENV", "dev"}, {"ROOT_DIR", "/fuzz"}, {"DEVT_URL", "not-an-address"}};
  os->Files["/fuzz/dremlo.json"] = std::string(reinterpret_cast<const char*>(data), size);
  auto config = std::make_shared<config::Config>(
      config::Config{.Data = {}, .OperatingSystemInterface = os});
  dev_tool::DevTool tool;
  tool.Config = config;
  tool.Logger = std::make_shared<logger::Logger>();
  if (tool.SendRecord(ctx::Background()) == nullptr) std::abort();
  return 0;
}
