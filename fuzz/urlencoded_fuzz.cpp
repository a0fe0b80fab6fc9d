// Query strings and url-encoded bodies: the readers never crash, never make up keys, and
// escaping then decoding gives back the original text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/lib/engine/context.hpp"
#include "src/lib/engine/url_encoding.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  engine::Values values;
  engine::ParseUrlEncoded(text, values);
  std::size_t pairs = 0;
  for (const char c : text) pairs += c == '&' ? 1 : 0;
  if (values.Entries().size() > pairs + 1) std::abort();

  const auto decoded = engine::PercentDecode(engine::QueryEscape(text), true);
  if (!decoded || *decoded != text) std::abort();
  (void)engine::DecodePathLenient(text);

  auto request = engine::NewRequest("POST", "/p?" + text, text);
  request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
  const engine::Context c(std::move(request));
  if (c.QueryValues().Entries().size() != values.Entries().size()) std::abort();
  if (c.PostFormValues().Entries().size() != values.Entries().size()) std::abort();
  return 0;
}
