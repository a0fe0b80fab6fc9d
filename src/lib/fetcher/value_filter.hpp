#pragma once

#include <variant>

#include "src/lib/fetcher/absent_value_filter.hpp"
#include "src/lib/fetcher/contains_string_value_filter.hpp"
#include "src/lib/fetcher/exact_boolean_value_filter.hpp"
#include "src/lib/fetcher/exact_integer_value_filter.hpp"
#include "src/lib/fetcher/exact_string_value_filter.hpp"
#include "src/lib/fetcher/in_integer_values_filter.hpp"
#include "src/lib/fetcher/in_string_values_filter.hpp"
#include "src/lib/fetcher/not_in_string_values_filter.hpp"
#include "src/lib/fetcher/operation_string_value_filter.hpp"
#include "src/lib/fetcher/present_value_filter.hpp"
#include "src/lib/fetcher/unequal_string_value_filter.hpp"

namespace fetcher {

// One condition of a read.
using ValueFilter =
    std::variant<ExactStringValueFilter, ExactIntegerValueFilter, ExactBooleanValueFilter,
                 ContainsStringValueFilter, UnequalStringValueFilter, OperationStringValueFilter,
                 InStringValuesFilter, InIntegerValuesFilter, NotInStringValuesFilter,
                 AbsentValueFilter, PresentValueFilter>;

}  // namespace fetcher
