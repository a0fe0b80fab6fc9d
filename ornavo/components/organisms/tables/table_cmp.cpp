/*
 * Draws a data table with its controls: an actions row (title, filter and column-choice controls,
 * a checkbox-action menu and links), the table with its header and body, and, with pagination, a
 * footer holding a result count and page links. H first gives the mod a table id when it has none,
 * then builds the parts and wraps them in a container whose x-data calls table('<id>'). Rows come
 * either from Items through the mod's RowCell or from ready CellsRows. headers_, newFilter_ and
 * columnChoices_ are keyed by text from filtersKey and columnsKey, and an absent list entry raises
 * a KitPanic.
 */
#include "ornavo/components/organisms/tables/table_cmp.hpp"

#include <cstdint>
#include <random>
#include <string_view>

#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/script_string.hpp"

namespace components::organisms::tables {
namespace {

using goc::Attr;
using goc::HTML;
using Nodes = std::vector<HTML>;

// Ends with a space, so a column's Width can be appended directly: Width w-1/4 gives
// ...text-gray-800 w-1/4.
constexpr std::string_view kHeaderCellCss =
    "px-3 py-3 text-left text-xs font-semibold uppercase tracking-wide text-gray-800 ";
constexpr const char* kRowCss = "bg-white hover:bg-gray-50";
constexpr const char* kBodyCss = "divide-y divide-gray-200";
constexpr const char* kGroupCss = "flex flex-row space-x-2";
constexpr const char* kControlsRowCss = "flex flex-row space-x-2 items-center";
constexpr const char* kButtonBoxCss = "flex items-center";
constexpr const char* kTextFieldCss = "border border-scale-3 px-3 py-2 rounded-md";

// Request tasks make table ids at the same time; one engine per thread needs no lock.
std::string randomTableId() {
  thread_local std::mt19937 engine{std::random_device{}()};
  static constexpr std::string_view hex = "0123456789abcdef";
  // One 32-bit draw yields all eight hex digits, most significant byte first, so 0x1A2B3C4D
  // becomes 1a2b3c4d.
  const std::uint32_t bits = engine();
  std::string id(8, '0');
  for (std::size_t byte = 0; byte < 4; ++byte) {
    // The shift is 24, 16, 8 and 0 for bytes 0 to 3, and the cast keeps the low eight bits.
    const auto b = static_cast<std::uint8_t>(bits >> (8 * (3 - byte)));
    // High nibble first, then low nibble, each used as an index into hex.
    id[2 * byte] = hex[b >> 4];
    id[2 * byte + 1] = hex[b & 0x0f];
  }
  return id;
}

// Entries of the caller's lists are references; a missing one is a misuse, never a crash.
template <typename T>
const T& present(const std::shared_ptr<T>& ref, const char* what) {
  // For example, what Table column gives the message Table column is missing.
  if (!ref) throw goc::KitPanic(std::string(what) + " is missing");
  return *ref;
}

// A quoted argument of a client-side script call or comparison.
std::string quoted(std::string_view text) {
  std::string out = "'";
  // The text passes through goc::ScriptString before the single quotes are put around it.
  out += goc::ScriptString(text);
  out += '\'';
  return out;
}

// Calls add with each entry of a list that is there, and writes '-' into key for each absent one.
template <typename List, typename Add>
void appendEach(std::string& key, const List& list, Add add) {
  for (const auto& entry : list) {
    if (entry) {
      add(*entry);
    } else {
      // The '-' marks the gap, so a list with an absent entry keys differently from the same list
      // without it: [a, null] ends with one more '-' than [a].
      key += '-';
    }
  }
}

// Everything the filter choice is drawn from, each text with its length before it.
std::string filtersKey(const std::vector<std::shared_ptr<dat::Filter>>& filters) {
  std::string key;
  appendEach(key, filters, [&key](const dat::Filter& f) {
    AppendKeyText(key, f.Name);
    AppendKeyText(key, f.Text);
    // The operation count and '/' come before the operation records, so the key shows how many
    // belong to this filter.
    key += std::to_string(f.Operations.size());
    key += '/';
    appendEach(key, f.Operations, [&key](const auto& operation) {
      AppendKeyText(key, operation.Name);
      AppendKeyText(key, operation.Text);
      // Widget is included because filterWidget picks the field kind from it.
      AppendKeyText(key, operation.Widget);
    });
  });
  return key;
}

// Everything a column header or a column's choice is drawn from, for each column in order.
std::string columnsKey(const TableCmp::ColumnRefs& columns) {
  std::string key;
  appendEach(key, columns, [&key](const auto& c) {
    AppendKeyText(key, c.Key);
    AppendKeyText(key, c.Label);
    AppendKeyText(key, c.Kind);
    AppendKeyText(key, c.Width);
    // Hidden changes both the header cell and the column checkbox, so it is part of the key.
    key += c.Hidden ? 'h' : 's';
  });
  return key;
}

}  // namespace

// --- public operations -------------------------------------------------------------------------

HTML TableCmp::H(TableMod& mod) const {
  // The id is written back into the caller's mod, so a second call with the same mod keeps it. It
  // must be set before the parts below, which read TableId for the header and row checkboxes.
  if (mod.TableId.empty()) mod.TableId = randomTableId();
  HTML actions = headerActionsRow(mod);
  HTML tableNode = table(mod);
  // Without pagination there is no footer at all; footer relies on Pagination being set.
  HTML foot = mod.Pagination ? footer(mod) : HTML{};
  const auto& c = *Component;
  // The table id, quoted as a script string, is passed to the client-side table(...) call.
  HTML box = c.H("div",
                 Attr{{"class", "w-full bg-white border border-gray-200 rounded-lg shadow-sm"},
                      {"x-data", "table(" + quoted(mod.TableId) + ")"}},
                 std::move(actions), std::move(tableNode), std::move(foot));
  HTML inner =
      c.H("div", Attr{{"class", "p-1.5 min-w-full inline-block align-middle"}}, std::move(box));
  return c.H("div", Attr{{"class", "-m-1.5 overflow-x-auto min-w-full"}}, std::move(inner));
}

HTML TableCmp::SubTable(TableMod& mod) const {
  // This changes the caller's mod: HideFiltering stays set after the call and removes both the
  // filter and the column-choice controls.
  mod.HideFiltering = true;
  return H(mod);
}

TableCmp::ColumnRefs TableCmp::Columns(const ColumnRefs& setToMerge) const {
  ColumnRefs merged;
  // The result is two longer than the input: the id column plus the actions column.
  merged.reserve(setToMerge.size() + 2);
  // Key _id makes the header draw a select-all checkbox and each row a checkbox. Kind id keeps the
  // column out of the column choice, which lists only Kind data. Input columns keep their order
  // between the two added ones.
  merged.push_back(std::make_shared<Column>(Column{.Key = "_id", .Kind = "id"}));
  merged.insert(merged.end(), setToMerge.begin(), setToMerge.end());
  merged.push_back(
      std::make_shared<Column>(Column{.Key = "_actions", .Label = "Actions", .Kind = "action"}));
  return merged;
}

TableCmp::ColumnRefs TableCmp::SetWidthsWithBestEffort(ColumnRefs columns) const {
  const std::size_t count = columns.size();
  // Every entry counts, hidden or absent. Lists outside 2 to 6 stay untouched: with 4 columns each
  // gets w-1/4, and with 7 none changes.
  if (count < 2 || count > 6) return columns;
  const std::string width = "w-1/" + std::to_string(count);
  // The Column objects are shared, so the width is seen by every list holding them, the caller's
  // included.
  for (const auto& column : columns)
    if (column) column->Width = width;
  return columns;
}

HTML TableCmp::EmptyCellRow() const {
  return Component->C("td");
}

// --- header-actions row ------------------------------------------------------------------------

HTML TableCmp::headerActionsRow(const TableMod& mod) const {
  // HideActionsHeader drops the title, the filter controls and the buttons together.
  if (mod.HideActionsHeader) return HTML{};
  HTML heading = mod.Title.empty() ? HTML{} : title(mod.Title);
  HTML left = leftButtons(mod);
  HTML right = rightButtons(mod);
  return Component->H(
      "div",
      Attr{{"class", "px-3 py-4 flex justify-between items-center border-b border-gray-200"}},
      std::move(heading), std::move(left), std::move(right));
}

HTML TableCmp::leftButtons(const TableMod& mod) const {
  // Only the empty group is returned, so HideFiltering hides the column choice as well as the
  // filters.
  if (mod.HideFiltering) return Component->H("div", Attr{{"class", kGroupCss}});
  HTML filters = filtersContainer(mod);
  HTML columns = selectColumnsContainer(mod);
  return Component->H("div", Attr{{"class", kGroupCss}}, std::move(filters), std::move(columns));
}

HTML TableCmp::rightButtons(const TableMod& mod) const {
  Nodes buttons;
  // The menu needs at least two actions; with one or none, no menu is drawn.
  if (mod.CheckboxActions.size() >= 2) buttons.push_back(checkboxMenu(mod.CheckboxActions));
  // The buttons keep this order: checkbox menu, full-table icon link, New link.
  if (!mod.FullTableUrl.empty()) buttons.push_back(iconLink("table", mod.FullTableUrl));
  if (!mod.NewEntityUrl.empty()) buttons.push_back(textLink("New", mod.NewEntityUrl));
  return Component->H("div", Attr{{"class", kGroupCss}}, std::move(buttons));
}

// --- table, header and rows --------------------------------------------------------------------

HTML TableCmp::table(const TableMod& mod) const {
  HTML head = mod.HideTableHeader ? HTML{} : tableHeader(mod);
  HTML rows = body(mod);
  return Component->H(
      "table", Attr{{"class", "bg-scale-0 min-w-full divide-y table-fixed"}, {"role", "table"}},
      std::move(head), std::move(rows));
}

HTML TableCmp::tableHeader(const TableMod& mod) const {
  // The same for every table of the same columns but for the table's id.
  return headers_.Get(
      *Component, columnsKey(mod.Columns),
      [&](const std::string& tableId) {
        // The key built from mod.Columns covers every field headerTitlesRow reads, and the table
        // id reaches the lambda only as its argument.
        return Component->H("thead", Attr{{"class", "bg-gray-50"}, {"role", "rowgroup"}},
                            headerTitlesRow(mod.Columns, tableId));
      },
      mod.TableId);
}

HTML TableCmp::headerTitlesRow(const ColumnRefs& columns, const std::string& tableId) const {
  Nodes cells;
  cells.reserve(columns.size());
  for (const auto& ref : columns) {
    const Column& column = present(ref, "Table column");
    // A hidden column gives an empty node here rather than being skipped, while row skips it; an
    // absent column raises.
    cells.push_back(column.Hidden ? HTML{} : headerElement(column, tableId));
  }
  return Component->H("tr", Attr{{"role", "row"}}, std::move(cells));
}

HTML TableCmp::headerElement(const Column& column, const std::string& tableId) const {
  std::string css{kHeaderCellCss};
  css += column.Width;
  Attr attrs{{"class", std::move(css)}, {"role", "columnheader"}};
  // Every column except _id shows its Label. The _id header shows instead the select-all checkbox
  // named all, tied to this table through data-table-id.
  if (column.Key != "_id") return Component->H("th", std::move(attrs), column.Label);
  HTML selectAll = checkbox("all", false,
                            Attr{{"data-table-id", tableId},
                                 {"data-table-type", "checkbox_ids_controller"},
                                 {"x-on:click", "checkAllIds()"}});
  return Component->H("th", std::move(attrs), std::move(selectAll));
}

HTML TableCmp::body(const TableMod& mod) const {
  // RowsViaCells picks the ready CellsRows; otherwise rows come from Items through RowCell.
  return mod.RowsViaCells ? bodyViaCells(mod) : bodyViaProvidedFunction(mod);
}

HTML TableCmp::bodyViaProvidedFunction(const TableMod& mod) const {
  // An empty list gives one message row and a tbody without the divider classes, and RowCell is
  // not needed then.
  if (mod.Items.empty()) return Component->H("tbody", emptyTable(mod));
  Nodes rows;
  rows.reserve(mod.Items.size());
  for (const auto& item : mod.Items) rows.push_back(row(mod, present(item, "Table item")));
  return Component->H("tbody", Attr{{"class", kBodyCss}}, std::move(rows));
}

HTML TableCmp::row(const TableMod& mod, const dat::Entity& item) const {
  // The check runs per row, so a table with items and no RowCell raises on its first row.
  if (!mod.RowCell) throw goc::KitPanic("Row cell is not declared in mod");
  Nodes cells;
  cells.reserve(mod.Columns.size());
  // p counts every column, hidden ones too, so a checkbox name depends on the _id column's place
  // in the full list.
  for (std::size_t p = 0; p < mod.Columns.size(); ++p) {
    const Column& column = present(mod.Columns[p], "Table column");
    if (column.Hidden) continue;
    // The _id column never reaches RowCell; every other shown column does.
    cells.push_back(column.Key == "_id" ? checkboxId(mod, item, p) : mod.RowCell(item, column));
  }
  return Component->H("tr", Attr{{"class", kRowCss}, {"role", "row"}}, std::move(cells));
}

HTML TableCmp::checkboxId(const TableMod& mod, const dat::Entity& item,
                          std::size_t position) const {
  // The name is id_ plus the 1-based position: the _id column from Columns sits at position 0,
  // giving id_1. Name, item id and table id go to checkboxCell_ as separate arguments.
  return checkboxCell_.Get(
      *Component,
      [this](std::string name, std::string id, std::string tableId) {
        return checkboxCell(std::move(name), std::move(id), std::move(tableId));
      },
      "id_" + std::to_string(position + 1), item.GetId(), mod.TableId);
}

HTML TableCmp::checkboxCell(std::string name, std::string id, std::string tableId) const {
  HTML box = checkbox(name, false,
                      Attr{{"data-id", std::move(id)},
                           {"data-table-id", std::move(tableId)},
                           {"data-table-type", "checkbox_id"}});
  return Component->H("td", Attr{{"class", "px-3"}, {"role", "cell"}}, std::move(box));
}

HTML TableCmp::emptyTable(const TableMod& mod) const {
  // colspan counts all columns, hidden ones included: Columns over three data columns gives 5.
  HTML cell = Component->H("td",
                           Attr{{"class", "text-center py-4 text text-scale-8"},
                                {"colspan", std::to_string(mod.Columns.size())}},
                           "No items to show");
  return Component->H("tr", std::move(cell));
}

HTML TableCmp::bodyViaCells(const TableMod& mod) const {
  // This is the same empty-table row as the item path, spanning mod.Columns.
  if (mod.CellsRows.empty()) return Component->H("tbody", emptyTable(mod));
  Nodes rows;
  rows.reserve(mod.CellsRows.size());
  for (const auto& entry : mod.CellsRows)
    rows.push_back(rowViaCells(present(entry, "Table cells row")));
  return Component->H("tbody", Attr{{"class", kBodyCss}}, std::move(rows));
}

HTML TableCmp::rowViaCells(const CellsRow& cellsRow) const {
  // The Attr is copied, so the caller's row is left unchanged. class is then overwritten with
  // kRowCss, so any class the caller gave is lost while other attributes pass through.
  Attr attrs = cellsRow.Attr;
  attrs["class"] = kRowCss;
  return Component->H("tr", std::move(attrs), cellsRow.Cells);
}

// --- footer ------------------------------------------------------------------------------------

HTML TableCmp::footer(const TableMod& mod) const {
  return Component->H("div", Attr{{"class", "border-t border-gray-200"}}, footerRow(mod));
}

HTML TableCmp::footerRow(const TableMod& mod) const {
  return Component->H("div", footerCell(mod));
}

HTML TableCmp::footerCell(const TableMod& mod) const {
  // Drawn without a debug record on purpose: the plain node maker.
  return goc::H("div", Attr{{"class", "p-3"}}, footerContainer(mod));
}

HTML TableCmp::footerContainer(const TableMod& mod) const {
  HTML count = paginationCount(mod);
  HTML links = pagination(mod);
  return Component->H("div", Attr{{"class", "flex justify-between"}}, std::move(count),
                      std::move(links));
}

HTML TableCmp::paginationCount(const TableMod& mod) const {
  const auto& paging = present(mod.Pagination, "Table pagination");
  // The first number is mod.Items.size() and the second is ItemsCount: 20 items with ItemsCount
  // 135 read 20 of 135 results.
  std::string text = std::to_string(mod.Items.size());
  text += " of ";
  text += std::to_string(paging.ItemsCount);
  text += " results";
  return Component->H("div", Attr{{"class", "flex text-scale-6 items-center font-normal"}},
                      std::move(text));
}

HTML TableCmp::pagination(const TableMod& mod) const {
  // HidePagination removes only the page links; the result count stays.
  return mod.HidePagination ? HTML{} : pageLinks(mod);
}

// --- filter area -------------------------------------------------------------------------------

HTML TableCmp::filtersContainer(const TableMod& mod) const {
  if (mod.HideFiltering) return HTML{};
  // The filter button does not depend on the mod, so it goes through newFilterButton_ with no key;
  // the choice is keyed by the filtersKey of AllowedFilters.
  goc::Item button = newFilterButton_.Get(*Component, [this] { return newFilterButton(); });
  goc::Item choice =
      newFilter_.Get(*Component, filtersKey(mod.AllowedFilters), [&] { return newFilter(mod); });
  // Active filters come from Pagination and are not part of any key, so they are built on every
  // call.
  HTML chips = activeFilters(mod);
  return Component->H("div", Attr{{"class", "flex flex-row"}}, std::move(button), std::move(choice),
                      std::move(chips));
}

HTML TableCmp::newFilterButton() const {
  return Component->H("span",
                      Attr{{"class", kButtonBoxCss}, {"x-on:click", "toggleFiltersChoice()"}},
                      iconLink("filter", "#"));
}

HTML TableCmp::newFilter(const TableMod& mod) const {
  // Shown only while the client-side showFilter is true.
  return Component->H("div", Attr{{"class", "px-4"}, {"x-show", "showFilter"}}, filter(mod));
}

HTML TableCmp::filter(const TableMod& mod) const {
  HTML choice = filterChoice(mod);
  HTML operations = filterOperations(mod);
  HTML widgets = filterWidgets(mod);
  // The create button reads nothing from the mod, so it takes no key.
  goc::Item create = createFilterButton_.Get(*Component, [this] { return createFilterButton(); });
  return Component->H("div", Attr{{"class", kControlsRowCss}}, std::move(choice),
                      std::move(operations), std::move(widgets), std::move(create));
}

HTML TableCmp::filterChoice(const TableMod& mod) const {
  atoms::inputs::SelectInputMod choice{
      .SelectAttr =
          std::make_shared<Attr>(Attr{{"id", "_new_filter"}, {"x-on:change", "chooseFilter"}})};
  choice.Options.reserve(mod.AllowedFilters.size());
  // Options keep the order of AllowedFilters, and an absent filter raises.
  for (const auto& ref : mod.AllowedFilters) {
    const auto& f = present(ref, "Table filter");
    choice.AddOption(f.Name, f.Text);
  }
  return Component->H("span", SelectInput->H(choice));
}

HTML TableCmp::filterOperations(const TableMod& mod) const {
  Nodes selects;
  selects.reserve(mod.AllowedFilters.size());
  for (const auto& ref : mod.AllowedFilters)
    selects.push_back(filterOperation(present(ref, "Table filter")));
  return Component->H("span", std::move(selects));
}

HTML TableCmp::filterOperation(const dat::Filter& f) const {
  // There is one select per filter, with id _new_filter plus the filter Name, shown only while
  // filterKey equals that Name.
  atoms::inputs::SelectInputMod choice{
      .SelectAttr = std::make_shared<Attr>(
          Attr{{"id", "_new_filter_" + f.Name}, {"x-on:change", "chooseOperation"}})};
  choice.Options.reserve(f.Operations.size());
  for (const auto& ref : f.Operations) {
    const auto& operation = present(ref, "Table filter operation");
    choice.AddOption(operation.Name, operation.Text);
  }
  return Component->H("span", Attr{{"x-show", "filterKey === " + quoted(f.Name)}},
                      SelectInput->H(choice));
}

HTML TableCmp::filterWidgets(const TableMod& mod) const {
  Nodes widgets;
  // There is one widget per filter and operation pair: filters with 3 and 2 operations give 5
  // widgets, each shown only when both of its keys match.
  for (const auto& filterRef : mod.AllowedFilters) {
    const auto& f = present(filterRef, "Table filter");
    for (const auto& operationRef : f.Operations)
      widgets.push_back(filterWidget(f, present(operationRef, "Table filter operation")));
  }
  return Component->H("span", std::move(widgets));
}

HTML TableCmp::filterWidget(const dat::Filter& f, const dat::FilterOperation& operation) const {
  HTML field;
  // integer and string share the same text input, and every widget writes to the same client-side
  // value.
  if (operation.Widget == "integer" || operation.Widget == "string") {
    field = Component->H("input",
                         Attr{{"class", kTextFieldCss}, {"type", "text"}, {"x-model", "value"}});
  } else if (operation.Widget == "boolean") {
    field = yesNoSelect();
  } else {
    throw goc::KitPanic("Unknown widget: " + operation.Widget);
  }
  // Both keys must match, so an operation shows only under its own filter even when another filter
  // has an operation of the same name.
  std::string shownWhen = "operationKey === " + quoted(operation.Name);
  shownWhen += " && filterKey === " + quoted(f.Name);
  return Component->H("span", Attr{{"x-show", std::move(shownWhen)}}, std::move(field));
}

HTML TableCmp::createFilterButton() const {
  return Component->H("span", Attr{{"x-on:click", "createFilter()"}}, iconLink("filter", "#"));
}

HTML TableCmp::activeFilters(const TableMod& mod) const {
  // Without pagination there are no active filters to show.
  if (!mod.Pagination) return HTML{};
  Nodes chips;
  chips.reserve(mod.Pagination->ActiveFilters.size());
  for (const auto& ref : mod.Pagination->ActiveFilters)
    chips.push_back(activeFilter(present(ref, "Table active filter")));
  return Component->H("div", std::move(chips));
}

HTML TableCmp::activeFilter(const dat::ActiveFilter& active) const {
  const char* verb = nullptr;
  // The three exact kinds share equals: FilterKey age, Value 30 and kind ExactIntegerValueFilter
  // read age equals 30; any unknown kind raises.
  if (active.Kind == "ExactStringValueFilter" || active.Kind == "ExactIntegerValueFilter" ||
      active.Kind == "ExactBooleanValueFilter") {
    verb = " equals ";
  } else if (active.Kind == "ContainsStringValueFilter") {
    verb = " contains ";
  } else {
    throw goc::KitPanic("Unknown active filter " + active.Kind);
  }
  // Clicking a chip calls removeFilter with its filter key and operation key, each quoted.
  std::string onClick = "removeFilter(" + quoted(active.FilterKey);
  onClick += ", " + quoted(active.OperationKey) + ")";
  std::string text = active.FilterKey;
  text += verb;
  text += active.Value;
  return Component->H(
      "div", Attr{{"class", "mx-2 px-2 rounded border"}, {"x-on:click", std::move(onClick)}},
      std::move(text));
}

// --- column choice -----------------------------------------------------------------------------

HTML TableCmp::selectColumnsContainer(const TableMod& mod) const {
  goc::Item button = selectColumnsButton_.Get(*Component, [this] { return selectColumnsButton(); });
  // columnsKey also covers every column field the form reads: Key, Label, Kind and Hidden.
  goc::Item form = columnChoices_.Get(*Component, columnsKey(mod.Columns), [&] {
    return Component->Ti("showSelectColumns", selectColumnsForm(mod));
  });
  return Component->H("div", Attr{{"class", kControlsRowCss}}, std::move(button), std::move(form));
}

HTML TableCmp::selectColumnsButton() const {
  return Component->H("span",
                      Attr{{"class", kButtonBoxCss}, {"x-on:click", "toggleSelectColumns()"}},
                      iconLink("table-columns", "#"));
}

HTML TableCmp::selectColumnsForm(const TableMod& mod) const {
  Nodes fields;
  fields.reserve(mod.Columns.size());
  // An absent column raises here, even though columns that are not Kind data give no field.
  for (const auto& ref : mod.Columns) fields.push_back(columnField(present(ref, "Table column")));
  return Component->H("div", Attr{{"class", kGroupCss}}, std::move(fields));
}

HTML TableCmp::columnField(const Column& column) const {
  // Only Kind data columns can be chosen, so _id and _actions never get a field.
  if (column.Kind != "data") return HTML{};
  return Component->H("div", Attr{{"class", kControlsRowCss}}, columnCheckbox(column),
                      Component->H("span", column.Label));
}

HTML TableCmp::columnCheckbox(const Column& column) const {
  // The box is checked while the column shows. Its name is the column Key, and a click calls
  // selectColumn with that key.
  return Component->H("div", Attr{{"@click", "selectColumn(" + quoted(column.Key) + ")"}},
                      checkbox(column.Key, !column.Hidden, Attr{}));
}

// --- drawing through the sub-components --------------------------------------------------------

HTML TableCmp::iconLink(const std::string& icon, const std::string& link) const {
  return Button->SecondaryIconLink(icon, link);
}

HTML TableCmp::textLink(const std::string& label, const std::string& link) const {
  return Button->SecondaryLink(label, link);
}

HTML TableCmp::title(const std::string& label) const {
  return Header->H(atoms::headers::HeaderMod{.Label = label, .Level = 2});
}

HTML TableCmp::checkboxMenu(const std::vector<HTML>& items) const {
  // The dropdown opens from a square-check icon link and lists the caller's actions as given.
  return Dropdown->H(
      atoms::dropdowns::DropdownMod{.Button = iconLink("square-check", "#"), .Items = items});
}

HTML TableCmp::checkbox(const std::string& name, bool value, Attr attr) const {
  // The attributes move into a newly made shared Attr for the input mod.
  return BooleanInput->H(atoms::inputs::BooleanInputMod{
      .Name = name, .Value = value, .Attr = std::make_shared<Attr>(std::move(attr))});
}

HTML TableCmp::yesNoSelect() const {
  atoms::inputs::SelectInputAlpMod mod{.XModel = "value"};
  // A blank first option comes before true and false, all bound to the same value model as the
  // text widgets.
  mod.AddOption("", "");
  mod.AddOption("true", "true");
  mod.AddOption("false", "false");
  return SelectInputAlp->H(mod);
}

HTML TableCmp::pageLinks(const TableMod& mod) const {
  // The mod's pagination pointer and BaseUrl are passed as they are.
  return Pagination->H(
      atoms::paginations::PaginationMod{.Pagination = mod.Pagination, .BaseUrl = mod.BaseUrl});
}

}  // namespace components::organisms::tables
