/*
 * Implements the two static helpers behind every AppUrler method: a path followed by the query
 * text of its pairs, with the record id placed before the caller's pairs.
 */
#include "src/srv/urlers/app_urler.hpp"

#include "src/lib/urler/params.hpp"

namespace urlers {

std::string AppUrler::page(const char* path, const Pairs& p) {
  return path + urler::Params(p);
}

std::string AppUrler::withId(const char* path, const char* idKey, const std::string& id,
                             const Pairs& p) {
  Pairs all;
  all.reserve(p.size() + 1);
  all.push_back({idKey, id});
  all.insert(all.end(), p.begin(), p.end());
  return path + urler::Params(all);
}

}  // namespace urlers
