/*
 * Raises the Error of a failed MustUnmarshal, carrying the data that failed.
 */
#include "src/lib/jsoner/jsoner.hpp"

namespace jsoner {

void Jsoner::failUnmarshal(std::string_view data, const fault::ErrorPtr& err) {
  const bool empty = data.empty();
  auto e = erro::W(empty ? "Cannot unmarshal, as no data is passed" : "Cannot unmarshal", err);
  // substr clamps, so shorter data goes in whole.
  e->KV("data", std::string(data.substr(0, 1000)));
  e->KV("empty_data", empty);
  erro::P(e);
}

}  // namespace jsoner
