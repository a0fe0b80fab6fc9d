// Loads arbitrary key-value files into a fake environment: every "key=value" line sets its key
// to the text after the first "=", and nothing else is set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "src/lib/dotor/dotor.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto os = std::make_shared<middlewares::testing::FakeOs>();
  const std::string content(reinterpret_cast<const char*>(data), size);
  dotor::Dotor dotor{.Config = std::make_shared<config::Config>(
                         config::Config{.Data = {}, .OperatingSystemInterface = os}),
                     .OperatingSystemInterface = os,
                     .Filesystem = nullptr};
  try {
    dotor.Load(ctx::Background(), content);
  } catch (...) {
    return 0;  // a line the loader refuses raises its failure
  }
  for (const auto& [key, value] : os->Env) {
    if (content.find(key + "=" + value) == std::string::npos) std::abort();
  }
  return 0;
}
