// Reads arbitrary Content-Type values: the media type comes back lower-cased, without
// parameters and blanks at its ends, and a multipart boundary is never longer than 70 bytes.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/engine/media_type.hpp"
#include "src/lib/engine/multipart_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string type = engine::MediaType(text);
  if (type.find(';') != std::string::npos) std::abort();
  if (!type.empty() && (type.front() == ' ' || type.back() == ' ' || type.front() == '\t' ||
                        type.back() == '\t')) {
    std::abort();
  }
  for (const char ch : type) {
    if (std::isupper(static_cast<unsigned char>(ch))) std::abort();
  }
  if (engine::MediaType(type) != type) std::abort();
  const auto boundary = engine::MultipartBoundary(text);
  if (boundary && (boundary->empty() || boundary->size() > 70)) std::abort();
  return 0;
}
