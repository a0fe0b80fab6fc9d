#pragma once

#include <memory>
#include <string>

namespace stringer {

// The text an entity is shown by wherever it stands for itself in a sentence, a select option
// or a search hit: its name, and the empty text for no entity. Kinds without a name (the event
// log) have no text of their own.
template <typename E>
struct EntityStringer {
  std::string ToString(const E* entity) const {
    if constexpr (requires { entity->Name; }) {
      if (entity != nullptr) return entity->Name;
    }
    return {};
  }
  std::string ToString(const std::shared_ptr<E>& entity) const { return ToString(entity.get()); }
  std::string ToString(const E& entity) const { return ToString(&entity); }

  // Stringers never fail; the name stays for the callers that ask for the raising form.
  template <typename Entity>
  std::string MustToString(const Entity& entity) const {
    return ToString(entity);
  }
};

}  // namespace stringer
