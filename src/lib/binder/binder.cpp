/*
 * Implements the Binder readers on top of engine::Context. Posted string, time and decimal readers
 * write into the input's context. The string reader records whether the key was posted, and time
 * or decimal texts that fail their Try reader are kept as unreadable values while the reader's
 * value is still returned. Query, integer and boolean readers keep nothing, and the query time and
 * decimal readers raise on bad text. The list-page helpers parse the whole raw query, take the
 * parameters under one fixed prefix, and split their bracketed keys into pieces.
 */
#include "src/lib/binder/binder.hpp"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "src/lib/binder/field_reading.hpp"
#include "src/lib/engine/url_encoding.hpp"
#include "src/lib/lib/lib.hpp"

namespace binder {

namespace {

constexpr std::string_view kColumnsPrefix = "columns[visibility]";
constexpr std::string_view kFiltersPrefix = "filters[fields]";

// "[a][b]" -> {"a", "b"}: one leading "[" and one trailing "]" dropped, then split at "][".
std::vector<std::string_view> bracketPieces(std::string_view keyText) {
  // The loop below always pushes at least one piece, so an empty rest gives {""}.
  // ExtractColumnsFromUrl relies on pieces.front() existing.
  if (!keyText.empty() && keyText.front() == '[') keyText.remove_prefix(1);
  if (!keyText.empty() && keyText.back() == ']') keyText.remove_suffix(1);
  std::vector<std::string_view> pieces;
  for (;;) {
    std::size_t cut = keyText.find("][");
    pieces.push_back(keyText.substr(0, cut));
    if (cut == std::string_view::npos) break;
    keyText.remove_prefix(cut + 2);
  }
  return pieces;
}

// The first malformed percent escape of a query, quoted the way the error shows it.
std::string firstBadEscape(std::string_view raw) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') continue;
    // Takes up to three characters from the "%", so at the end of the query a short "%4" is tested
    // and shown as it is.
    std::string_view escape = raw.substr(i, 3);
    if (!engine::PercentDecode(escape, false)) return std::string(escape);
  }
  // No single escape failed on its own, so the whole raw query is shown.
  return std::string(raw);
}

// The query parameters under prefix, in query order, as (bracketed key pieces, value). Keys and
// values are split apart before they are decoded, so an encoded "&" or "=" stays in its value.
// A malformed escape anywhere in the query raises: the page was asked for with a broken URL.
template <class Make>
auto paramsUnder(const engine::Context& r, std::string_view prefix, Make make) {
  engine::Values values;
  // The whole query is parsed on every call, so a bad escape under an unrelated key still raises
  // here: "a=%zz" gives invalid URL escape "%zz".
  if (!engine::ParseUrlEncoded(r.RawQuery(), values)) {
    lib::Panic("invalid URL escape \"" + firstBadEscape(r.RawQuery()) + "\"");
  }
  using Item = typename std::invoke_result_t<Make, const std::vector<std::string_view>&,
                                             std::string_view>::value_type;
  std::vector<Item> out;
  for (const auto& [key, value] : values.Entries()) {
    if (!std::string_view(key).starts_with(prefix)) continue;
    auto made = make(bracketPieces(std::string_view(key).substr(prefix.size())), value);
    if (made) out.push_back(std::move(*made));
  }
  return out;
}

// The texts that the keys of values carry where name has its "%s", each once, sorted as texts.
std::vector<std::string> nestedIndexes(const engine::Values& values, std::string_view name) {
  std::string_view prefix = name;
  // For "form[step1][crops][%s]" the prefix is "form[step1][crops][", and a key
  // "form[step1][crops][2][plant_id]" yields "2". A name not ending in "%s]" is matched whole.
  if (prefix.ends_with("%s]")) prefix.remove_suffix(3);
  std::vector<std::string> indexes;
  for (const auto& [key, value] : values.Entries()) {
    std::string_view rest(key);
    if (!rest.starts_with(prefix)) continue;
    rest.remove_prefix(prefix.size());
    std::size_t close = rest.find(']');
    // A key with no "]" after the prefix, or with an empty index as in "form[step1][crops][]",
    // adds nothing.
    if (close == std::string_view::npos || close == 0) continue;
    indexes.emplace_back(rest.substr(0, close));
  }
  // Sorted as text, then deduplicated, so several fields of one row give one index and "10" sorts
  // before "2".
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  return indexes;
}

// The value read, noting in ic a posted text that could not be read.
template <class V>
V noted(Reading<V> read, std::string_view key, std::string text, in_context::InContext& ic) {
  if (!read.Ok()) {
    ic.UnreadableValues.push_back(
        in_context::UnreadableValue{std::string(key), std::move(text), std::move(read.Problem)});
  }
  // On failure the reader's own value is still returned; the original text goes into ic together
  // with the problem.
  return read.Value;
}

}  // namespace

std::string Binder::PostFormStringField(std::string_view key, const engine::Context& r,
                                        in_context::InContext& ic) const {
  std::optional<std::string> value = r.GetPostForm(key);
  // Every call adds a presence entry, including for a key posted empty, so later code can tell a
  // missing field from an empty one.
  ic.RequestPresence.push_back(std::make_shared<in_context::RequestPresence>(
      in_context::RequestPresence{"form", std::string(key), value.has_value()}));
  return value.value_or("");
}

tempo::Instant Binder::PostFormTimeField(std::string_view key, const engine::Context& r,
                                         in_context::InContext& ic) const {
  std::string text = r.PostForm(key);
  Reading<tempo::Instant> read = TryReadDateTime(text);
  return noted(std::move(read), key, std::move(text), ic);
}

double Binder::PostFormDecimalField(std::string_view key, const engine::Context& r,
                                    in_context::InContext& ic) const {
  std::optional<std::string> text = r.GetPostForm(key);
  // An absent key returns 0 without a note, while a posted empty text fails TryReadDecimal and is
  // noted.
  if (!text) return 0.0;
  Reading<double> read = TryReadDecimal(*text);
  return noted(std::move(read), key, std::move(*text), ic);
}

std::int64_t Binder::PostFormIntegerField(std::string_view key, const engine::Context& r,
                                          const in_context::InContext&) const {
  // Nothing is noted: ReadInteger turns unreadable text such as "12a" into 0 without a problem.
  return ReadInteger(r.PostForm(key));
}

bool Binder::PostFormBooleanField(std::string_view key, const engine::Context& r,
                                  const in_context::InContext&) const {
  // Only "on" or "true" give true; any other posted text, "1" included, is false.
  return ReadBoolean(r.PostForm(key));
}

jsoner::RawJson Binder::PostFormJsonField(std::string_view key, const engine::Context& r,
                                          const in_context::InContext&) const {
  return jsoner::RawJson{r.PostForm(key)};
}

std::string Binder::QueryStringField(std::string_view key, const engine::Context& r,
                                     const in_context::InContext&) const {
  return r.Query(key);
}

tempo::Instant Binder::QueryTimeField(std::string_view key, const engine::Context& r,
                                      const in_context::InContext&) const {
  // Unlike the posted form, unreadable text raises here, naming the key; empty text gives the
  // unset instant.
  return ReadDateTime(key, r.Query(key));
}

double Binder::QueryDecimalField(std::string_view key, const engine::Context& r,
                                 const in_context::InContext&) const {
  std::optional<std::string> value = r.GetQuery(key);
  return value ? ReadDecimal(key, *value) : 0.0;
}

std::int64_t Binder::QueryIntegerField(std::string_view key, const engine::Context& r,
                                       const in_context::InContext&) const {
  return ReadInteger(r.Query(key));
}

bool Binder::QueryBooleanField(std::string_view key, const engine::Context& r,
                               const in_context::InContext&) const {
  return ReadBoolean(r.Query(key));
}

jsoner::RawJson Binder::QueryJsonField(std::string_view key, const engine::Context& r,
                                       const in_context::InContext&) const {
  return jsoner::RawJson{r.Query(key)};
}

std::string Binder::DynamicKey(std::string_view name, std::string_view index) {
  std::string key(name);
  std::size_t at = key.find("%s");
  // Only the first "%s" is replaced; a name without one comes back unchanged.
  if (at != std::string::npos) key.replace(at, 2, index);
  return key;
}

std::vector<std::string> Binder::PostFormNestedField(const engine::Context& r,
                                                     std::string_view name) const {
  return nestedIndexes(r.PostFormValues(), name);
}

std::vector<std::string> Binder::QueryNestedField(const engine::Context& r,
                                                  std::string_view name) const {
  return nestedIndexes(r.QueryValues(), name);
}

std::vector<presenter::Column> Binder::ExtractColumnsFromUrl(const engine::Context& r) const {
  return paramsUnder(r, kColumnsPrefix,
                     [](const std::vector<std::string_view>& pieces, std::string_view value) {
                       presenter::Column column;
                       column.Key = std::string(pieces.front());
                       // Any value other than exactly "true", such as "1" or "TRUE", hides the
                       // column. Pieces after the key are ignored.
                       column.Hidden = value != "true";
                       return std::optional<presenter::Column>(std::move(column));
                     });
}

std::vector<fetcher::RawFilter> Binder::ExtractRawFiltersFromUrl(const engine::Context& r) const {
  return paramsUnder(
      r, kFiltersPrefix, [](const std::vector<std::string_view>& pieces, std::string_view value) {
        // pieces[0] is the field key and pieces[1] the operation, and any further pieces are
        // ignored. For example, "filters[fields][title][contains]=rose" gives a filter built from
        // "fields", "title", "contains" and "rose".
        if (pieces.size() < 2) return std::optional<fetcher::RawFilter>();
        return std::optional<fetcher::RawFilter>(fetcher::RawFilter{
            "fields", std::string(pieces[0]), std::string(pieces[1]), std::string(value)});
      });
}

}  // namespace binder
