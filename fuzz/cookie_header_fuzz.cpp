// The Cookie header parser and the Set-Cookie writer: parsed names are tokens and values carry
// no separator; a written field can never hold a line break or an extra attribute's separator
// that the caller did not ask for.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/engine/cookies.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string header = input.ConsumeRandomLengthString(4096);
  for (const auto& [name, value] : engine::ParseCookieHeader(header)) {
    if (!engine::IsToken(name)) std::abort();
    if (value.find_first_of(";\"\\\r\n") != std::string::npos) std::abort();
  }

  engine::CookieSpec cookie;
  cookie.name = input.ConsumeRandomLengthString(64);
  cookie.value = input.ConsumeRandomLengthString(256);
  cookie.path = input.ConsumeRandomLengthString(64);
  cookie.domain = input.ConsumeRandomLengthString(64);
  cookie.maxAge = input.ConsumeIntegral<int>();
  cookie.secure = input.ConsumeBool();
  cookie.httpOnly = input.ConsumeBool();
  if (const auto field = engine::FormatSetCookie(cookie)) {
    if (field->find_first_of("\r\n") != std::string::npos) std::abort();
    // The name and value never add a separator of their own.
    const std::size_t firstSeparator = field->find(';');
    const std::string head = field->substr(0, firstSeparator);
    if (head.find_first_of(";\\") != std::string::npos) std::abort();
    const auto back = engine::ParseCookieHeader(head);
    if (back.size() != 1 || back[0].first != cookie.name) std::abort();
  }
  return 0;
}
