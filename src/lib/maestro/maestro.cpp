/*
 * Implements the helpers that Maestro shares with every action: it stamps events with identity and
 * time, appends success or failure messages to the output extras, makes empty form bags, and
 * applies requested column visibility.
 */
#include "src/lib/maestro/maestro.hpp"

#include <string_view>
#include <unordered_map>

#include "src/lib/time/time_ipl.hpp"

namespace maestro {

namespace {

void addMessage(out_extra::OutExtra& extra, const std::string& title, std::string kind) {
  // Messages carry only a title and a kind; the middle field stays empty.
  extra.Messages.push_back(
      std::make_shared<message::Message>(message::Message{title, "", std::move(kind)}));
}

}  // namespace

EventStamp Maestro::Stamp(const ctx::Context& c) const {
  // Events record when things really happened, whatever clock the services are given.
  return EventStamp{Contexter->MayGetIdentityUid(c), clocks::TimeIpl().Now()};
}

void Maestro::AddSuccessMessage(out_extra::OutExtra& extra, const std::string& title) const {
  addMessage(extra, title, "success");
}

void Maestro::AddFailureMessage(out_extra::OutExtra& extra, const std::string& title) const {
  addMessage(extra, title, "failure");
}

std::shared_ptr<form::FormBag> Maestro::EmptyFormBag() const {
  return std::make_shared<form::FormBag>();
}

void Maestro::UpdateColumnsVisibility(
    const std::vector<std::shared_ptr<presenter::Column>>& columns,
    const std::vector<presenter::Column>& requested) const {
  // Keys are views into the columns' own Key strings, valid during this call; null entries are
  // skipped and, for duplicate keys, only the last column is updated.
  std::unordered_map<std::string_view, presenter::Column*> byKey;
  for (const auto& column : columns) {
    if (column) byKey[column->Key] = column.get();
  }
  for (const auto& want : requested) {
    auto found = byKey.find(want.Key);
    if (found != byKey.end()) found->second->Hidden = want.Hidden;
  }
}

}  // namespace maestro
