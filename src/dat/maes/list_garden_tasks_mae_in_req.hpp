#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <cstdint>
#include <tuple>
#include <vector>

#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a list_garden_tasks request asks for.
struct ListGardenTasksMaeInReq {
  std::int64_t Page = 0;
  std::vector<fetcher::RawFilter> Filters;
  std::vector<presenter::Column> Columns;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"page", &Self::Page},
                      reflect::Field{"Filters", &Self::Filters},
                      reflect::Field{"Columns", &Self::Columns}};
  }
};

}  // namespace maes
