#pragma once

#include <memory>

#include "src/lib/kit/kit.hpp"
#include "src/lib/presenter/presenter.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"

namespace form_presenters {

// The presenter of the planner tool form. The form has no fields, so there is nothing to
// present yet; the tool steps and sections hold it so that every form page has the same shape.
struct PerformPlannerFormPresenter {
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<presenter::Presenter> Presenter;

  TAVORO_FIELDS(Kit, Presenter)
};

}  // namespace form_presenters

TAVORO_SERVICE_NAME(form_presenters, PerformPlannerFormPresenter);
