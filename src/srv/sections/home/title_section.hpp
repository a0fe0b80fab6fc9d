#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/home_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::home {

// The home page's heading with the links to two tool pages.
struct TitleSection {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;

  goc::HTML H(const maes::HomeMaeOut& out) const;
  goc::HTML buttons(const maes::HomeMaeOut& out) const;
  goc::HTML seeWeatherForecast(const maes::HomeMaeOut& out) const;
  goc::HTML performReporting(const maes::HomeMaeOut& out) const;

  TAVORO_FIELDS(AppUrler, Kit)
};

}  // namespace sections::home
