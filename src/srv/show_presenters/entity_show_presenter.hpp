#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ornavo/goc/html.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/presenters/cells.hpp"
#include "src/srv/presenters/kind_table.hpp"
#include "src/srv/stringers/stringers.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace show_presenters {

// The detail presenter of kind E: draws one value of an entity's detail page, by the same keys
// as its lists.
template <class E>
struct EntityShowPresenter {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<stringers::Stringers> Stringers;

  // Raises "Invalid field" for a key the kind does not have: the calling section is wrong.
  goc::HTML FieldByKey(std::string_view key, const E& entity) const {
    goc::HTML value;
    const presenters::Cells cells{*Kit, *AppUrler, *Stringers};
    const bool known =
        presenters::WithColumn<E>(key, [&](const auto& col) { value = cells.Detail(entity, col); });
    if (!known) erro::P(erro::N("Invalid field")->KV("key", std::string(key)));
    return value;
  }

  TAVORO_FIELDS(AppUrler, Kit, Stringers)
};

}  // namespace show_presenters
