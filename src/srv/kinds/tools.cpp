// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/form_validators/instruct_planner_form_validator.hpp"
#include "src/srv/form_validators/perform_analyse_form_validator.hpp"
#include "src/srv/form_validators/perform_images_routine_form_validator.hpp"
#include "src/srv/form_validators/perform_planner_form_validator.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/sections/display_weather_forecast/title_section.hpp"
#include "src/srv/sections/overview_storage/title_section.hpp"
#include "src/srv/sections/see_planner/form_section.hpp"
#include "src/srv/sections/see_planner/title_section.hpp"
#include "src/srv/sections/see_renew_orders/form_section.hpp"
#include "src/srv/sections/see_renew_orders/title_section.hpp"

// Only validators are instantiated for these tool forms. Their form presenters are referred to by
// the sections below but are not instantiated in this unit.
template class form_validator::FormValidator<forms::PerformAnalyseForm>;

template class form_validator::FormValidator<forms::PerformImagesRoutineForm>;

template class form_validator::FormValidator<forms::PerformPlannerForm>;

template class form_validator::FormValidator<forms::InstructPlannerForm>;

// Each heading's text is its type. "Planner" and "Renew Orders" must be spelled exactly as where
// their title sections are declared.
template class sections::HeadingSection<"Planner">;

// The planner section names no AppUrler member, unlike the Renew Orders section, which binds
// AppUrler::PerformRenewOrders.
template class sections::ToolFormSection<maes::SeePlannerMaeOut,
                                         form_presenters::PerformPlannerFormPresenter>;

template class sections::HeadingSection<"Renew Orders">;

template class sections::ToolFormSection<maes::SeeRenewOrdersMaeOut,
                                         form_presenters::PerformRenewOrdersFormPresenter,
                                         &urlers::AppUrler::PerformRenewOrders>;

// The weather and storage pages get a heading instance only, with no form section in this unit.
template class sections::HeadingSection<"Weather Forecast">;

template class sections::HeadingSection<"Storage">;
