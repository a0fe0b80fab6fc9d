/*
 * Renders the events page's list. H puts the card in a section, card titles it, and displayEvents
 * fetches the events and emits one row per event.
 */
#include "src/srv/sections/see_events/see_section.hpp"

#include <utility>

namespace sections::see_events {

goc::HTML SeeSection::H(const maes::SeeEventsMaeOut& out) const {
  return Kit->Component->Cs("section", {card(out)});
}

goc::HTML SeeSection::card(const maes::SeeEventsMaeOut& out) const {
  return Kit->Organisms.Cards.Card->SimpleCard("Last ones", displayEvents(out));
}

goc::HTML SeeSection::displayEvents(const maes::SeeEventsMaeOut& out) const {
  const auto& c = *Kit->Component;
  // The output's context is used when present; otherwise the background context.
  auto events = EventFetcher->MustFindAll(out.Ctx ? *out.Ctx : ctx::Background());
  goc::Nodes rows;
  rows.reserve(events.size());
  for (const auto& event : events) rows.push_back(c.Dv({event->What}));
  return c.Cs("div", std::move(rows));
}

}  // namespace sections::see_events
