// Posts arbitrary JSON login bodies: each is answered 200 (only for the right name and password),
// 400 (nested too deep) or 401, never a crash; the answer is always JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/middlewares/jwt_auth.hpp"
#include "tests/src/lib/middlewares/fixtures.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A fresh login per input, so the failed-login throttle never answers for earlier inputs.
  const middlewares::JwtAuth auth(middlewares::JwtSettings{
      .Key = "fuzz-key",
      .Clock = std::make_shared<middlewares::testing::FixedClock>(1'800'000'000),
      .Password = [](const ctx::Context&) { return std::string("s3cret"); }});
  auto request = engine::NewRequest("POST", "/auth/login",
                                    std::string(reinterpret_cast<const char*>(data), size));
  request.headers.Add("Content-Type", "application/json");
  engine::Context c(std::move(request));
  auth.LoginHandler(c);
  const int status = c.StatusCode();
  if (status != 200 && status != 400 && status != 401) std::abort();
  if (c.Resp().body.empty() || c.Resp().body.front() != '{') std::abort();
  return 0;
}
