#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ornavo/components/organisms/forms/form_field.hpp"
#include "ornavo/components/organisms/tables/column.hpp"
#include "ornavo/dat/active_filter.hpp"
#include "ornavo/dat/filter.hpp"
#include "ornavo/dat/form_bag.hpp"
#include "ornavo/dat/pagination.hpp"
#include "src/lib/fetcher/fetcher_mod.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/presenter/form_field.hpp"

// The bridge from the program's form fields, columns, reads and form errors to the kit's
// exchange records, and from the kit's form fields back. Every function builds new records;
// Value and Data are shared with the source, not copied.
namespace html_bridge {

using KitFormField = components::organisms::forms::FormField;
using KitFormFields = std::vector<std::shared_ptr<KitFormField>>;
using KitColumn = components::organisms::tables::Column;

// The fields as the kit's form takes them, children converted too. The state ("new", "edit")
// changes nothing.
KitFormFields FormFields(const presenter::FormFields& fields, std::string_view state);

// The kit's field back as the presenters read it, children converted too.
std::shared_ptr<presenter::FormField> ConvertKitToLibFormField(const KitFormField& field);

// One kit filter per allowed filter of the read, labelled by its key. Raises "Filter kind is
// not allowed" (type) for a kind the kit's table cannot offer, or an empty entry.
std::vector<std::shared_ptr<dat::Filter>> AllowedFilters(const fetcher::FetcherMod& mod);

// The conditions of the read that the kit's table shows as active filters, in order; the
// list-membership conditions are left out. Raises "Unknown filter" for any other condition.
std::vector<std::shared_ptr<dat::ActiveFilter>> ActiveFilters(const fetcher::FetcherMod& mod);

// The page and the active filters of a page read.
std::shared_ptr<dat::Pagination> ConvertPagination(const fetcher::FetcherPagination& pagination);

// The columns as the kit's table takes them, with no width.
std::vector<std::shared_ptr<KitColumn>> TableColumns(const std::vector<presenter::Column>& columns);

dat::FormBag ConvertBag(const form::FormBag& bag);

// The kit filters of each allowed filter kind, labelled by the key.
std::shared_ptr<dat::Filter> relationIdAllowedFilter(const std::string& key);
std::shared_ptr<dat::Filter> stringAllowedFilter(const std::string& key);
std::shared_ptr<dat::Filter> integerAllowedFilter(const std::string& key);
std::shared_ptr<dat::Filter> booleanAllowedFilter(const std::string& key);

}  // namespace html_bridge
