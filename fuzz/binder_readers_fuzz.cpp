// Reads arbitrary field texts with every typed reader of the binder: a reader either gives a
// value or raises its failure, and a date-time it reads formats without failing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/fault/raised.hpp"
#include "src/lib/binder/field_reading.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const tempo::Instant when = binder::ReadDateTime("form[start]", text);
    (void)when.FormatRFC3339();
  } catch (const fault::Raised&) {
  }
  try {
    if (!std::isfinite(binder::ReadDecimal("form[size]", text))) std::abort();
  } catch (const fault::Raised&) {
  }
  (void)binder::ReadInteger(text);
  if (binder::ReadBoolean(text) != (text == "on" || text == "true")) std::abort();
  return 0;
}
