/*
 * Renders the home heading beside a row of two secondary links, one to the weather forecast page
 * and one to the renew-orders page. The response is passed down to each method, but none of them
 * reads it.
 */
#include "src/srv/sections/home/title_section.hpp"

namespace sections::home {

// The section and the link group are plain nodes: they never carry the kit's debug item.
goc::HTML TitleSection::H(const maes::HomeMaeOut& out) const {
  return goc::H("section", goc::Attr{{"class", "flex justify-between"}},
                goc::Nodes{Kit->Atoms.Headers.Header->H1("Home"), buttons(out)});
}

goc::HTML TitleSection::buttons(const maes::HomeMaeOut& out) const {
  // The order of these nodes is the on-screen order: forecast first, then renew orders.
  return goc::H("div", goc::Attr{{"class", "flex flex-row space-x-2"}},
                goc::Nodes{seeWeatherForecast(out), performReporting(out)});
}

// DisplayWeatherForecast is called with no arguments, unlike the list-page urlers.
goc::HTML TitleSection::seeWeatherForecast(const maes::HomeMaeOut&) const {
  return Kit->Atoms.Buttons.Button->SecondaryLink("Weather forecast",
                                                  AppUrler->DisplayWeatherForecast());
}

goc::HTML TitleSection::performReporting(const maes::HomeMaeOut&) const {
  return Kit->Atoms.Buttons.Button->SecondaryLink("Renew orders", AppUrler->SeeRenewOrders());
}

}  // namespace sections::home
