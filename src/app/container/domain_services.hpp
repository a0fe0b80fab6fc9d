#pragma once

// The per-role services of the domain (src/srv). Per-kind services get a list of their own
// per role beside this one, so that adding one recompiles only that list's wiring.
// Adding one: include its header and add one line to the sorted list (namespace, name).
#include "src/srv/autocompleters/autocompleter.hpp"
#include "src/srv/commands/load_dictionary_command.hpp"
#include "src/srv/commands/web_command.hpp"
#include "src/srv/form_presenters/instruct_planner_form_presenter.hpp"
#include "src/srv/form_presenters/perform_analyse_form_presenter.hpp"
#include "src/srv/form_presenters/perform_events_form_presenter.hpp"
#include "src/srv/form_presenters/perform_images_routine_form_presenter.hpp"
#include "src/srv/form_presenters/perform_planner_form_presenter.hpp"
#include "src/srv/form_presenters/perform_renew_orders_form_presenter.hpp"
#include "src/srv/layouts/empty_layout.hpp"
#include "src/srv/layouts/layout.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/menus/top_menu.hpp"
#include "src/srv/searchers/searchers.hpp"
#include "src/srv/urlers/app_urler.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_DOMAIN_SERVICES(X)                         \
  X(urlers, AppUrler)                                     \
  X(autocompleters, Autocompleter)                        \
  X(layouts, EmptyLayout)                                 \
  X(form_presenters, InstructPlannerFormPresenter)        \
  X(layouts, Layout)                                      \
  X(commands, LoadDictionaryCommand)                      \
  X(form_presenters, PerformAnalyseFormPresenter)         \
  X(form_presenters, PerformEventsFormPresenter)          \
  X(form_presenters, PerformImagesRoutineFormPresenter)   \
  X(form_presenters, PerformPlannerFormPresenter)         \
  X(form_presenters, PerformRenewOrdersFormPresenter)     \
  X(searchers, Searchers)                                 \
  X(layouts, TiledLayout)                                 \
  X(menus, TopMenu)                                       \
  X(commands, WebCommand)
// clang-format on

namespace container {

struct DomainServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_DOMAIN_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_DOMAIN_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<DomainServices>;

}  // namespace container
