#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/lib/fetcher/fetcher_order_by.hpp"
#include "src/lib/fetcher/fetcher_relation.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/fetcher/value_filter.hpp"
#include "src/lib/filter/filters.hpp"
#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// One read: its conditions, the filters a list URL may use, the order, the page, and the flags
// the read operations set. The reads write into it, so afterwards it tells what was read.
struct FetcherMod {
  bool Paginated = false;
  bool One = false;
  bool Count = false;
  std::int64_t Page = 0;
  std::int64_t PerPage = 0;
  std::optional<FetcherOrderBy> DefaultOrder;
  std::vector<FetcherRelation> Relations;
  std::vector<ValueFilter> Filters;
  filter::Filters AllowedFilters;
  std::vector<FetcherOrderBy> OrderBys;

  // The first allowed filter with exactly this key, or none.
  std::shared_ptr<const filter::Filter> FilterByKey(const std::string& key) const;
  // Appends the conditions the raw filters ask for. Raises "Cannot find a filter for the key"
  // for a key the list does not allow, "Invalid conversion" for a malformed integer.
  void ConvertRawFilters(const std::vector<RawFilter>& raws);

  void ExactStringValueFilter(std::string column, std::string value);
  void ExactIdValueFilter(std::string column, std::string value);
  void ExactIntegerValueFilter(std::string column, std::int64_t value);
  void ExactBooleanValueFilter(std::string column, bool value);
  void ContainsStringValueFilter(std::string column, std::string value);
  void InStringValuesFilter(std::string column, std::vector<std::string> values);

  // The conditions as JSON, one object per condition keyed by its field names.
  std::string Debug() const;

  TAVORO_FIELDS(Paginated, One, Count, Page, PerPage, DefaultOrder, Relations, Filters,
                AllowedFilters, OrderBys)
};

}  // namespace fetcher
