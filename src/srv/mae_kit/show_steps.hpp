#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/table/descriptor.hpp"

// The steps of the show operations: the entity, the first page of each related list, the
// breadcrumb and search scope, and the entity's history.
namespace mae_kit {

// "garden_id": the column by which other kinds refer to E, also the name of E's search scope.
template <table::Descriptor E>
std::string ReferenceColumn() {
  return std::string(E::kWords.Snake) + "_id";
}

// The entity named by the request's id with its "show" relations; an id that names nothing,
// the empty one included, ends the operation with "No entity".
template <class In, class Out, class Fetcher, class Hydrator>
maestro::StepAnswer FetchEntity(const ctx::Context& c, In& in, Out&,
                                std::shared_ptr<typename Fetcher::Entity>& slot,
                                const Fetcher& fetcher, const Hydrator& hydrator) {
  auto [entity, found, err] = fetcher.FindOneById(c, in.Request.Id);
  if (err) return {false, std::move(err)};
  if (!found) return {false, erro::N("No entity")};
  if (auto failed = hydrator.OneViaPreset(c, entity, "show")) return {false, std::move(failed)};
  slot = std::move(entity);
  return {true, nullptr};
}

// The first page of the rows of another kind that refer to the shown entity (Shown) by the
// requested id, with their "list" relations. The request carries no page for it.
template <table::Descriptor Shown, class In, class Out, class Fetcher, class Hydrator>
maestro::StepAnswer AddRelatedToResponse(
    const ctx::Context& c, In& in, Out&, std::vector<std::shared_ptr<typename Fetcher::Entity>>& rows,
    std::shared_ptr<fetcher::FetcherPagination>& pagination, const Fetcher& fetcher,
    const Hydrator& hydrator) {
  auto mod = fetcher.Mod();
  mod.ExactStringValueFilter(ReferenceColumn<Shown>(), in.Request.Id);
  auto [page, paged, err] = fetcher.FindPage(c, &mod);
  if (err) return {false, std::move(err)};
  rows = std::move(page);
  pagination = std::make_shared<fetcher::FetcherPagination>(std::move(paged));
  // The related table is worth showing without the relations of its rows.
  (void)hydrator.ManyViaPreset(c, rows, "list");
  return {true, nullptr};
}

// The shown entity, read again, as the search scope ("garden_id" = its id) and as the only
// breadcrumb item (a shared_ptr of the kind's record), from which the detail view builds its
// trail.
template <class In, class Out, class Fetcher>
maestro::StepAnswer SetupShowBreadcrumb(const ctx::Context& c, In& in, Out& out,
                                        const Fetcher& fetcher) {
  auto mod = fetcher.Mod();
  auto [entity, found, err] = fetcher.FindOneById(c, in.Request.Id, &mod);
  if (err) return {false, std::move(err)};
  if (!found) return {false, erro::N("No entity")};  // gone since the entity was read
  out.Extra.AddToScope(ReferenceColumn<typename Fetcher::Entity>(), entity->Id);
  out.Extra.Navigation.Breadcrumb.Items.emplace_back(std::move(entity));
  return {true, nullptr};
}

// Every event of the shown entity (Shown), however many, in storage order, which is the order
// they happened in.
template <table::Descriptor Shown, class In, class Out, class EventFetcher>
maestro::StepAnswer FetchEvents(const ctx::Context& c, In& in, Out& out,
                                const EventFetcher& events) {
  auto mod = events.Mod();
  mod.ExactStringValueFilter("resource_id", in.Request.Id);
  mod.ExactStringValueFilter("resource_type", std::string(Shown::kWords.Snake));
  auto [found, err] = events.FindSet(c, &mod);
  if (err) return {false, std::move(err)};
  out.Response.Events = std::move(found);
  return {true, nullptr};
}

}  // namespace mae_kit
