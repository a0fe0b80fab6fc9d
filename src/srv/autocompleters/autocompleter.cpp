/*
 * Sends an autocompletion request to the completer whose entity table equals the request key,
 * found by reflecting over every completer held in Completers.
 */
#include "src/srv/autocompleters/autocompleter.hpp"

#include <type_traits>

namespace autocompleters {

std::pair<std::vector<completer::Item>, fault::ErrorPtr> Autocompleter::Provide(
    const ctx::Context& c, const completer::AutocompleteRequest& request) const {
  std::pair<std::vector<completer::Item>, fault::ErrorPtr> answer;
  reflect::ForEachField<completers::Completers>([&](auto field) {
    const auto& service = (*Completers).*field.Member;
    using Completer = std::decay_t<decltype(*service)>;
    // Completers must be non-null; a key matching no table leaves answer value-initialized.
    if (request.Key == Completer::Entity::kTable) answer = service->Provide(c, request);
  });
  return answer;
}

}  // namespace autocompleters
