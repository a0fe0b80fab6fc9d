#pragma once

#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a detail answer embeds beside its entity; nothing yet.
struct Embeddings {
  TAVORO_FIELDS()
};

}  // namespace maes
