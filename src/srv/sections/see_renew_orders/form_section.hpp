/*
 * Names the renew orders page's form section. Its Target is AppUrler::PerformRenewOrders, so
 * target() returns that operation's URL, called with no arguments, and the form posts there rather
 * than back to its page.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/see_renew_orders_mae_out.hpp"
#include "src/srv/form_presenters/perform_renew_orders_form_presenter.hpp"
#include "src/srv/sections/tool_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::see_renew_orders {

using FormSection = sections::ToolFormSection<maes::SeeRenewOrdersMaeOut,
                                              form_presenters::PerformRenewOrdersFormPresenter,
                                              &urlers::AppUrler::PerformRenewOrders>;

}  // namespace sections::see_renew_orders

// Keeps each file that includes this header from instantiating the template itself, with the same
// three arguments as the alias.
extern template class sections::ToolFormSection<maes::SeeRenewOrdersMaeOut,
                                                form_presenters::PerformRenewOrdersFormPresenter,
                                                &urlers::AppUrler::PerformRenewOrders>;
