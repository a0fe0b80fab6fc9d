/*
 * Names the events page's form section: a ToolFormSection over the events output and its form
 * presenter, with no Target, so target() yields "" and the form posts back to its page.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/see_events_mae_out.hpp"
#include "src/srv/form_presenters/perform_events_form_presenter.hpp"
#include "src/srv/sections/tool_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::see_events {

using FormSection =
    sections::ToolFormSection<maes::SeeEventsMaeOut, form_presenters::PerformEventsFormPresenter>;

}  // namespace sections::see_events

// Keeps each file that includes this header from instantiating the template itself.
extern template class sections::ToolFormSection<maes::SeeEventsMaeOut,
                                                form_presenters::PerformEventsFormPresenter>;
