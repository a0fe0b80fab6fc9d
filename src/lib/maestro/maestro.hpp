#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/lib/contexter/contexter.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/maestro/event_stamp.hpp"
#include "src/lib/out_extra/out_extra.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maestro {

// What the steps of every action share: events, feedback messages, empty form bags and the
// column choice of list pages.
struct Maestro {
  std::shared_ptr<contexter::Contexter> Contexter;

  // An event (any record with Who and When) stamped with the logged-in identity and the
  // current time; the recording step fills in what happened to which resource.
  template <class Event>
  std::shared_ptr<Event> NewEvent(const ctx::Context& c) const {
    auto event = std::make_shared<Event>();
    EventStamp stamp = Stamp(c);
    event->Who = std::move(stamp.Who);
    event->When = stamp.When;
    return event;
  }
  // The logged-in identity (empty when none) and the current time.
  EventStamp Stamp(const ctx::Context& c) const;

  void AddSuccessMessage(out_extra::OutExtra& extra, const std::string& title) const;
  void AddFailureMessage(out_extra::OutExtra& extra, const std::string& title) const;

  std::shared_ptr<form::FormBag> EmptyFormBag() const;

  // Applies the column choice read from the URL to the presenter's columns, by key; unknown
  // keys are ignored and the last request for a key wins.
  void UpdateColumnsVisibility(const std::vector<std::shared_ptr<presenter::Column>>& columns,
                               const std::vector<presenter::Column>& requested) const;

  TAVORO_FIELDS(Contexter)
};

}  // namespace maestro
