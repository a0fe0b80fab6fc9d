// Splits arbitrary multipart bodies with the transport's reader, then reads the parts through the
// request context: a body either is refused or splits into named parts, and every part lands
// exactly once, as a field when it has no file name and as a file when it has one.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/lib/engine/context.hpp"
#include "src/lib/engine/multipart_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  auto request = engine::NewRequest("POST", "/upload?" + input.ConsumeRandomLengthString(64));
  request.headers.Add("Content-Type", input.ConsumeBool() ? "multipart/form-data; boundary=b"
                                                          : "Multipart/Form-Data");
  const std::string boundary = input.ConsumeBool() ? "b" : input.ConsumeRandomLengthString(8);
  auto split = engine::ReadMultipart(input.ConsumeRemainingBytesAsString(), boundary);
  if (!split) return 0;
  std::size_t files = 0;
  for (const engine::FormPart& part : *split) {
    files += part.filename.empty() ? 0 : 1;
  }
  request.parts = std::move(*split);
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
