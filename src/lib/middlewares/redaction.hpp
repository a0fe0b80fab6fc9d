#pragma once

#include <string>
#include <string_view>

// The middlewares hide the same secrets as the engine's own reports.
#include "src/lib/engine/redaction.hpp"

namespace middlewares {

using engine::IsSecretHeader;
using engine::IsSecretKey;
using engine::IsSecretQueryKey;
using engine::kRedacted;
using engine::RedactedQuery;
using engine::RedactedTarget;

// A whole URL (a Referer, a page address) with the values of its secret query keys hidden: the
// page a request came from may have been opened with a login token in its query.
inline std::string RedactedUrl(std::string_view url) {
  const std::size_t mark = url.find('?');
  if (mark == std::string_view::npos) return std::string(url);
  return RedactedTarget(url.substr(0, mark), url.substr(mark + 1));
}

}  // namespace middlewares
