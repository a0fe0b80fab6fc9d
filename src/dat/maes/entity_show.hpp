#pragma once

#include <memory>

#include "src/dat/maes/embeddings.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The detail part of a show answer; no step fills it.
template <class E>
struct EntityShow {
  std::shared_ptr<E> Doc;
  maes::Embeddings Embeddings;

  TAVORO_FIELDS(Doc, Embeddings)
};

}  // namespace maes
