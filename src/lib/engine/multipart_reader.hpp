#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/engine/form_part.hpp"

namespace engine {

// The boundary parameter of a multipart Content-Type value, unquoted; nothing when absent or
// longer than the 70 bytes a boundary may have.
std::optional<std::string> MultipartBoundary(std::string_view contentType);

// Splits a multipart/form-data body at boundary into its parts. Each part needs a
// Content-Disposition of form-data with a name; nothing is returned when the body is not
// well formed (no closing delimiter, a part without headers end, a part without a name).
std::optional<std::vector<FormPart>> ReadMultipart(std::string_view body, std::string_view boundary);

}  // namespace engine
