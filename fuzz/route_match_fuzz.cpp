// Sends arbitrary methods and targets through an engine with plain, parameter, catch-all and
// trailing-slash routes: every request ends in an answer, and a trailing-slash redirect always
// stays on this host.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/mode.hpp"

namespace {

const engine::Engine& App() {
  static const engine::Engine* app = [] {
    engine::SetMode(engine::Mode::Release);
    auto* e = new engine::Engine();
    auto answer = [](engine::Context& c) { c.String(200, c.FullPath()); };
    e->GET("/", answer);
    e->GET("/app/", answer);
    e->GET("/app/gardens", answer);
    e->GET("/app/gardens/:id", answer);
    e->GET("/app/gardens/:id/tasks/", answer);
    e->POST("/app/gardens/:id", answer);
    e->GET("/files/*filepath", answer);
    return e;
  }();
  return *app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  static const char* kMethods[] = {"GET", "POST", "HEAD", "PUT", "TRACE"};
  const std::string method = kMethods[input.ConsumeIntegralInRange<int>(0, 4)];
  const std::string target = "/" + input.ConsumeRemainingBytesAsString();
  const engine::Response r = App().Handle(engine::NewRequest(method, target));
  if (r.status != 200 && r.status != 301 && r.status != 307 && r.status != 404) std::abort();
  if (r.status == 301 || r.status == 307) {
    const std::string location = r.headers.Get("Location");
    if (location.empty() || location.front() != '/' || location.starts_with("//") ||
        location.starts_with("/\\")) {
      std::abort();
    }
  }
  return 0;
}
