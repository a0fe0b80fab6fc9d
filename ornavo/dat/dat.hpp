#pragma once

// The plain records that the program hands to the kit's tables, pagination and forms.
#include "ornavo/dat/active_filter.hpp"
#include "ornavo/dat/entity.hpp"
#include "ornavo/dat/filter.hpp"
#include "ornavo/dat/filter_operation.hpp"
#include "ornavo/dat/form_bag.hpp"
#include "ornavo/dat/invalidation.hpp"
#include "ornavo/dat/pagination.hpp"
