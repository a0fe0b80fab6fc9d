#pragma once

// The plain records that the program hands to the kit's tables, pagination and forms.
#include "ornavo/dat/ActiveFilter.hpp"
#include "ornavo/dat/Entity.hpp"
#include "ornavo/dat/Filter.hpp"
#include "ornavo/dat/FilterOperation.hpp"
#include "ornavo/dat/FormBag.hpp"
#include "ornavo/dat/Invalidation.hpp"
#include "ornavo/dat/Pagination.hpp"
