#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/see_events_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/event_fetcher.hpp"

namespace sections::see_events {

// The events page's list: every stored event by name, in storage order, in the card "Last
// ones". The only section that reads the database itself.
struct SeeSection {
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<fetchers::EventFetcher> EventFetcher;

  TAVORO_FIELDS(Kit, EventFetcher)

  goc::HTML H(const maes::SeeEventsMaeOut& out) const;
  goc::HTML card(const maes::SeeEventsMaeOut& out) const;
  // One bare "div" per event, holding its name.
  goc::HTML displayEvents(const maes::SeeEventsMaeOut& out) const;
};

}  // namespace sections::see_events
