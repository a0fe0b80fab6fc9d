#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/home_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::home {

// One card per entity kind: its name and row count, the whole card a link to its list page.
struct GridSection {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;

  goc::HTML H(const maes::HomeMaeOut& out) const;
  goc::Nodes gridItems(const maes::HomeMaeOut& out) const;
  goc::HTML gridCard(const std::string& name, const std::string& url, std::int64_t count) const;

  TAVORO_FIELDS(AppUrler, Kit)
};

}  // namespace sections::home
