#pragma once

#include <memory>

#include "src/lib/ctx/context.hpp"
#include "src/lib/searcher/search_value.hpp"
#include "src/lib/table/descriptor.hpp"

namespace illustrers {

// What one hit is drawn from. Both references only need to outlive the drawing call.
template <table::Descriptor E>
struct SearchIllustrerMod {
  const ctx::Context* Ctx = nullptr;  // not read
  std::shared_ptr<E> Entity;
  const searcher::SearchValue* Value = nullptr;
};

}  // namespace illustrers
