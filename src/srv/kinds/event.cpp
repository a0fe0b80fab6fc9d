// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/srv/fetchers/event_fetcher.hpp"
#include "src/srv/form_validators/perform_events_form_validator.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/hydrators/event_hydrator.hpp"
#include "src/srv/relationers/event_relationer.hpp"
#include "src/srv/role_impls.hpp"
#include "src/srv/sections/see_events/form_section.hpp"
#include "src/srv/sections/see_events/title_section.hpp"
#include "src/srv/serializers/event_serializer.hpp"
#include "src/srv/stringers/event_stringer.hpp"
#include "src/srv/tables/event_eso.hpp"
#include "src/srv/tables/event_table.hpp"

// Explicitly instantiates each generic service used for mdl::Event, from table and fetcher through
// serializer, hydrator and form validator to its page sections. Unlike the other kinds, it takes a
// set fetcher and a log handler. It has one perform form instead of create and update forms, and
// defines no html_views methods.
template class table::Table<mdl::Event>;

template class table::Eso<mdl::Event>;

template class fetcher::SetFetcher<mdl::Event>;

template class handler::LogHandler<mdl::Event>;

template class serializer::EntitySerializer<mdl::Event>;

template class stringer::EntityStringer<mdl::Event>;

template class relationer::EntityRelationer<mdl::Event>;

template class hydrator::EntityHydrator<mdl::Event>;

template class form_validator::FormValidator<forms::PerformEventsForm>;

template class sections::HeadingSection<"Events">;

// The tool form section pairs the see-events output with the perform-events presenter and, unlike
// EntityFormSection, takes no urler member.
template class sections::ToolFormSection<maes::SeeEventsMaeOut,
                                         form_presenters::PerformEventsFormPresenter>;
