/*
 * Turns list-URL filters into the conditions of a read, and keeps the helpers that append each
 * kind of condition to the mod's Filters. ConvertRawFilters looks up each raw filter's key with
 * FilterByKey in AllowedFilters. It then picks a condition from the allowed filter's type name and
 * the requested operation. Debug renders the collected conditions as a JSON array.
 */
#include "src/lib/fetcher/fetcher_mod.hpp"

#include <charconv>

#include "src/lib/error/error.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace fetcher {
namespace {

// A decimal whole number with an optional sign, within the 64-bit range.
std::int64_t parseInteger(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes no '+', so one leading '+' is skipped ("+42" parses as 42). It is kept before
  // a '-' so that "+-5" still fails, and a lone "+" is kept so that it fails too.
  if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // from_chars reports overflow as an error, a stop before the end rejects trailing text ("12a"
  // stops at 'a'), and an empty range rejects "".
  if (ec != std::errc() || end != last || first == last) erro::P("Invalid conversion");
  return value;
}

}  // namespace

std::shared_ptr<const filter::Filter> FetcherMod::FilterByKey(const std::string& key) const {
  for (const auto& f : AllowedFilters.Items) {
    if (f && f->GetKey() == key) return f;
  }
  return nullptr;
}

void FetcherMod::ConvertRawFilters(const std::vector<RawFilter>& raws) {
  for (const RawFilter& raw : raws) {
    // Raw filters of any other type are skipped silently.
    if (raw.Type != "fields") continue;
    const auto allowed = FilterByKey(raw.Key);
    if (!allowed) erro::P(erro::N("Cannot find a filter for the key")->KV("key", raw.Key));
    const std::string_view type = allowed->TypeName();
    const std::string& op = raw.Operation;
    // An operation the type does not offer ("gt" on a StringFilter) appends nothing and raises
    // nothing.
    if (type == "IdFilter") {
      if (op == "eq") ExactStringValueFilter(raw.Key, raw.Value);
      // The list offers "contains" on ids: it matches within the id's digits.
      if (op == "contains") ContainsStringValueFilter(raw.Key, raw.Value);
    } else if (type == "RelationIdFilter") {
      if (op == "eq") ExactStringValueFilter(raw.Key, raw.Value);
    } else if (type == "StringFilter") {
      if (op == "eq") ExactStringValueFilter(raw.Key, raw.Value);
      if (op == "contains") ContainsStringValueFilter(raw.Key, raw.Value);
    } else if (type == "IntegerFilter") {
      // A malformed value raises before this raw filter appends anything, but conditions from
      // earlier raw filters stay in Filters.
      if (op == "eq") ExactIntegerValueFilter(raw.Key, parseInteger(raw.Value));
      // The list offers "neq" on integers; the integer column compares the text as a number.
      if (op == "neq") {
        // The round trip through parseInteger normalises the text, so "+007" is stored as "7", and
        // a malformed value raises.
        Filters.emplace_back(
            fetcher::UnequalStringValueFilter{raw.Key, std::to_string(parseInteger(raw.Value))});
      }
    } else if (type == "BooleanFilter") {
      // Only exactly "1" or "true" mean true; any other text, including "TRUE", means false.
      if (op == "eq") ExactBooleanValueFilter(raw.Key, raw.Value == "1" || raw.Value == "true");
    } else {
      // An allowed filter whose type has no branch here raises instead of being ignored.
      erro::P(erro::N("Unexpected filter")
                  ->KV("key", raw.Key)
                  ->KV("filterType", std::string(type))
                  ->KV("operation", op));
    }
  }
}

void FetcherMod::ExactStringValueFilter(std::string column, std::string value) {
  Filters.emplace_back(fetcher::ExactStringValueFilter{std::move(column), std::move(value)});
}

// An id equality is stored as a plain string equality condition.
void FetcherMod::ExactIdValueFilter(std::string column, std::string value) {
  ExactStringValueFilter(std::move(column), std::move(value));
}

void FetcherMod::ExactIntegerValueFilter(std::string column, std::int64_t value) {
  Filters.emplace_back(fetcher::ExactIntegerValueFilter{std::move(column), value});
}

void FetcherMod::ExactBooleanValueFilter(std::string column, bool value) {
  Filters.emplace_back(fetcher::ExactBooleanValueFilter{std::move(column), value});
}

void FetcherMod::ContainsStringValueFilter(std::string column, std::string value) {
  Filters.emplace_back(fetcher::ContainsStringValueFilter{std::move(column), std::move(value)});
}

void FetcherMod::InStringValuesFilter(std::string column, std::vector<std::string> values) {
  Filters.emplace_back(fetcher::InStringValuesFilter{std::move(column), std::move(values)});
}

std::string FetcherMod::Debug() const {
  std::string out = "[";
  for (std::size_t i = 0; i < Filters.size(); ++i) {
    if (i > 0) out += ',';
    // Each alternative of the variant is encoded on its own; with no conditions the result is
    // "[]".
    out += std::visit([](const auto& f) { return jsoner::Encode(f); }, Filters[i]);
  }
  return out + "]";
}

}  // namespace fetcher
