#pragma once

// The middlewares hide the same secrets as the engine's own reports.
#include "src/lib/engine/redaction.hpp"

namespace middlewares {

using engine::IsSecretHeader;
using engine::IsSecretKey;
using engine::IsSecretQueryKey;
using engine::kRedacted;
using engine::RedactedQuery;
using engine::RedactedTarget;

}  // namespace middlewares
