// The HTTP library splits multipart bodies; what the engine owns is how the parts become form
// fields and files. Parts are built from the input and read through the request context: every
// part lands exactly once, as a field when it has no file name and as a file when it has one.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/engine/context.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  auto request = engine::NewRequest("POST", "/upload?" + input.ConsumeRandomLengthString(64));
  request.headers.Add("Content-Type", input.ConsumeBool() ? "multipart/form-data; boundary=b"
                                                          : "Multipart/Form-Data");
  std::size_t files = 0;
  while (input.remaining_bytes() > 0 && request.parts.size() < 64) {
    engine::FormPart part;
    part.name = input.ConsumeRandomLengthString(32);
    part.filename = input.ConsumeBool() ? input.ConsumeRandomLengthString(32) : "";
    part.contentType = input.ConsumeRandomLengthString(32);
    part.content = input.ConsumeRandomLengthString(512);
    files += part.filename.empty() ? 0 : 1;
    request.parts.push_back(std::move(part));
  }
  const std::size_t parts = request.parts.size();
  const engine::Context c(std::move(request));
  if (c.FormFiles().size() != files) std::abort();
  if (c.PostFormValues().Entries().size() != parts - files) std::abort();
  for (const engine::FormPart* file : c.FormFiles()) {
    const engine::FormPart* first = c.FormFile(file->name);
    if (first == nullptr || first->filename.empty()) std::abort();
  }
  for (const auto& [key, value] : c.PostFormValues().Entries()) {
    if (!c.GetPostForm(key)) std::abort();
  }
  return 0;
}
