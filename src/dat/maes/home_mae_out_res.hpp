#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <cstdint>

#include "src/lib/reflect/fields.hpp"

namespace maes {

// What the steps of home produce.
struct HomeMaeOutRes {
  std::int64_t GardenCount = 0;
  std::int64_t GardenTaskCount = 0;
  std::int64_t PlantCount = 0;
  std::int64_t PlantTaskCount = 0;
  std::int64_t PlantationCount = 0;
  std::int64_t SeedProgramCount = 0;
  std::int64_t UserCount = 0;

  TAVORO_FIELDS(GardenCount, GardenTaskCount, PlantCount, PlantTaskCount, PlantationCount,
                SeedProgramCount, UserCount)
};

}  // namespace maes
