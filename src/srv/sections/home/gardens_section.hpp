#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/home_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"

namespace sections::home {

// The place of the gardens' overview on the home page; it shows nothing yet.
struct GardensSection {
  std::shared_ptr<kit::Kit> Kit;

  goc::HTML H(const maes::HomeMaeOut& out) const;

  TAVORO_FIELDS(Kit)
};

}  // namespace sections::home
