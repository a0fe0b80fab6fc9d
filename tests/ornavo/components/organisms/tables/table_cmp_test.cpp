/*
 * Checks TableCmp from a fresh kit. A table is drawn from a TableMod as a frame holding an
 * optional actions row (title, filter area, column choice, links or a bulk-action menu), then a
 * table with an optional header row and body rows. Body rows come either from Items through
 * RowCell, or from ready-made CellsRows. When Pagination is set, a footer with the result count
 * and page links follows. The tests also cover the Columns and SetWidthsWithBestEffort helpers,
 * and how keys and the table id are escaped inside script expressions. They check that an empty
 * TableId becomes a random eight-hex-digit id written back to the caller's mod. They check that
 * null entries raise named goc::KitPanic messages, and that a table drawn after others equals one
 * drawn by a fresh kit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ornavo/kit.hpp"
#include "ornavo/components/organisms/tables/table_cmp.hpp"
#include "ornavo/components/organisms/tables/table_mod.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::organisms::tables::CellsRow;
using components::organisms::tables::Column;
using components::organisms::tables::TableCmp;
using components::organisms::tables::TableMod;
using goc::Render;

// A minimal entity whose GetId returns the id given to it.
struct Plant : dat::Entity {
  Plant(std::string id, std::string name) : id(std::move(id)), name(std::move(name)) {}
  std::string GetId() const override { return id; }
  std::string id;
  std::string name;
};

// Builds a column of kind "data" with no width set.
std::shared_ptr<Column> data(std::string key, std::string label, bool hidden = false) {
  return std::make_shared<Column>(
      Column{.Key = std::move(key), .Label = std::move(label), .Kind = "data", .Hidden = hidden});
}

// The cell of a plant: its name in the "name" column, its id anywhere else.
goc::HTML plantCell(const dat::Entity& item, const Column& column) {
  // The cast throws std::bad_cast for any entity that is not a Plant; every item these tests pass
  // is a Plant.
  const auto& plant = dynamic_cast<const Plant&>(item);
  return goc::H("td", column.Key == "name" ? plant.name : plant.id);
}

// The table id appears inside a script call, so its quotes are rendered as &#39;.
const std::string kFrameOpen =
    "<div class='-m-1.5 overflow-x-auto min-w-full'>"
    "<div class='p-1.5 min-w-full inline-block align-middle'>"
    "<div class='w-full bg-white border border-gray-200 rounded-lg shadow-sm' "
    "x-data='table(&#39;plants&#39;)'>";
const std::string kFrameClose = "</div></div></div>";
const std::string kTableOpen =
    "<table class='bg-scale-0 min-w-full divide-y table-fixed' role='table'>";
// Ends inside the class value after a trailing space; the expected strings append the width class,
// or nothing, and then close the quote.
const std::string kTh =
    "<th class='px-3 py-3 text-left text-xs font-semibold uppercase tracking-wide text-gray-800 ";
const std::string kRow = "<tr class='bg-white hover:bg-gray-50' role='row'>";
const std::string kBody = "<tbody class='divide-y divide-gray-200'>";

class TableTest : public ::testing::Test {
 protected:
  ornavo::Kit kit = ornavo::New();
  // The reference points into this fixture's kit, so it lives exactly as long as the test.
  const TableCmp& table = *kit.Organisms.Tables.Table;

  // A table with only the frame, the header row and the rows: nothing drawn by other atoms.
  TableMod bareMod() const {
    // HideActionsHeader drops the actions row, and no Pagination means no footer. The columns hold
    // no id column, so no checkbox column is drawn either.
    TableMod mod;
    mod.TableId = "plants";
    mod.HideActionsHeader = true;
    mod.Columns = {data("name", "Name"), data("id", "Id")};
    mod.Items = {std::make_shared<Plant>("1", "Rose"), std::make_shared<Plant>("2", "Fern & Co")};
    mod.RowCell = plantCell;
    return mod;
  }
};

TEST_F(TableTest, DrawsFrameHeaderAndRows) {
  TableMod mod = bareMod();
  // One th per shown column in column order, and one row per item with RowCell called once per
  // shown column; the & in the name is escaped.
  EXPECT_EQ(Render(table.H(mod)),
            kFrameOpen + kTableOpen + "<thead class='bg-gray-50' role='rowgroup'><tr role='row'>" +
                kTh + "' role='columnheader'>Name</th>" + kTh + "' role='columnheader'>Id</th>" +
                "</tr></thead>" + kBody + kRow + "<td>Rose</td><td>1</td></tr>" + kRow +
                "<td>Fern &amp; Co</td><td>2</td></tr></tbody></table>" + kFrameClose);
}

TEST_F(TableTest, HiddenColumnsDrawNothingButCountForTheEmptyRow) {
  TableMod mod = bareMod();
  mod.Columns[0]->Hidden = true;
  mod.HideTableHeader = true;
  // The hidden name column is skipped in every row, so each row holds only the id cell.
  EXPECT_EQ(Render(table.H(mod)), kFrameOpen + kTableOpen + kBody + kRow + "<td>1</td></tr>" +
                                      kRow + "<td>2</td></tr></tbody></table>" + kFrameClose);
  mod.Items.clear();
  mod.RowCell = nullptr;  // no rows, so no cell maker is needed
  // The empty-table row spans all columns, hidden ones included, so colspan is 2 here, and this
  // tbody has no class.
  EXPECT_EQ(Render(table.H(mod)),
            kFrameOpen + kTableOpen +
                "<tbody><tr><td class='text-center py-4 text text-scale-8' colspan='2'>"
                "No items to show</td></tr></tbody></table>" +
                kFrameClose);
}

TEST_F(TableTest, ReadyMadeRowsTakeTheRowClassAndKeepOtherAttributes) {
  TableMod mod = bareMod();
  mod.HideTableHeader = true;
  mod.RowsViaCells = true;
  mod.RowCell = nullptr;
  mod.CellsRows = {std::make_shared<CellsRow>(
      CellsRow{{goc::H("td", "a"), goc::H("td", "b")}, goc::Attr{{"class", "x"}, {"id", "r1"}}})};
  // Each ready-made row keeps its id, but its class is replaced by the row class, and unlike item
  // rows it gets no role attribute.
  EXPECT_EQ(Render(table.H(mod)), kFrameOpen + kTableOpen + kBody +
                                      "<tr class='bg-white hover:bg-gray-50' id='r1'>"
                                      "<td>a</td><td>b</td></tr></tbody></table>" +
                                      kFrameClose);
  mod.CellsRows.clear();
  // With RowsViaCells and no rows, the same empty-table row is drawn.
  EXPECT_NE(Render(table.H(mod))
                .find("<tbody><tr><td class='text-center py-4 text text-scale-8' "
                      "colspan='2'>No items to show</td></tr></tbody>"),
            std::string::npos);
}

TEST_F(TableTest, SubTableDrawsActionLinksWithoutFilteringAndKeepsTheFlag) {
  TableMod mod = bareMod();
  mod.HideActionsHeader = false;
  mod.HideTableHeader = true;
  mod.Items.clear();
  mod.FullTableUrl = "/app/list-plants";
  mod.NewEntityUrl = "/app/new-plant";
  // A single bulk action draws no dropdown, so the left group stays empty.
  mod.CheckboxActions = {goc::H("a", "Delete")};  // one action alone draws no menu
  const auto& button = *kit.Atoms.Buttons.Button;
  const std::string group = "<div class='flex flex-row space-x-2'>";
  // The left group holds the bulk actions, and the right group the full-table icon link and the
  // New link, each drawn only when its URL is set.
  const std::string actionsRow =
      "<div class='px-3 py-4 flex justify-between items-center border-b border-gray-200'>" + group +
      "</div>" + group + Render(button.SecondaryIconLink("table", "/app/list-plants")) +
      Render(button.SecondaryLink("New", "/app/new-plant")) + "</div></div>";
  EXPECT_EQ(Render(table.SubTable(mod)),
            kFrameOpen + actionsRow + kTableOpen +
                "<tbody><tr><td class='text-center py-4 text text-scale-8' colspan='2'>"
                "No items to show</td></tr></tbody></table>" +
                kFrameClose);
  // SubTable sets HideFiltering in the caller's mod, so the change persists after the call.
  EXPECT_TRUE(mod.HideFiltering);

  mod.CheckboxActions.push_back(goc::H("a", "Archive"));
  mod.FullTableUrl.clear();
  mod.NewEntityUrl.clear();
  // With two actions, the left group holds a dropdown opened by the square-check icon; the right
  // group is empty because both URLs were cleared.
  const std::string menu = Render(kit.Atoms.Dropdowns.Dropdown->Dropdown(
      button.SecondaryIconLink("square-check", "#"), mod.CheckboxActions));
  EXPECT_NE(Render(table.SubTable(mod)).find(group + "</div>" + group + menu + "</div>"),
            std::string::npos);
}

std::shared_ptr<dat::Filter> filterOf(std::string name, std::string text,
                                      std::vector<dat::FilterOperation> operations) {
  // The operations list starts empty, and each given operation is then wrapped in its own
  // shared_ptr.
  auto f = std::make_shared<dat::Filter>(dat::Filter{std::move(name), std::move(text), {}});
  for (auto& operation : operations)
    f->Operations.push_back(std::make_shared<dat::FilterOperation>(std::move(operation)));
  return f;
}

std::shared_ptr<dat::ActiveFilter> activeOf(std::string kind, std::string key, std::string op,
                                            std::string value) {
  // The fields are passed in order: kind, key, operation and value.
  return std::make_shared<dat::ActiveFilter>(
      dat::ActiveFilter{std::move(kind), std::move(key), std::move(op), std::move(value)});
}

// The shared opening of every select drawn by the filter area, left open for the attributes that
// follow.
const std::string kSelectCss =
    "<select class='border border-scale-3 px-3 py-2 bg-scale-0 rounded-md' ";
const std::string kCheckboxCss = "<input class='h-4 w-4 rounded border-scale-3 text-selection' ";

TEST_F(TableTest, DrawsAFullSmallTable) {
  TableMod mod;
  mod.TableId = "plants";
  mod.Title = "Plants";
  // Columns adds the _id and _actions columns around the given two; kind is hidden, so it is drawn
  // neither in the header nor in the rows.
  mod.Columns = table.Columns({data("name", "Name"), data("kind", "Kind", true)});
  mod.Items = {std::make_shared<Plant>("1", "Rose")};
  mod.RowCell = [this](const dat::Entity& item, const Column& column) {
    // The _actions column gets an empty cell; the id column is drawn by the table itself as a row
    // checkbox, without calling RowCell.
    return column.Kind == "data" ? plantCell(item, column) : table.EmptyCellRow();
  };
  // One filter per widget kind; name has two operations, to show one operation select per filter.
  mod.AllowedFilters = {
      filterOf("name", "Name", {{"eq", "Equals", "string"}, {"contains", "Contains", "string"}}),
      filterOf("qty", "Quantity", {{"eq", "Equals", "integer"}}),
      filterOf("done", "Done", {{"eq", "Is", "boolean"}})};
  mod.Pagination = std::make_shared<dat::Pagination>(dat::Pagination{
      .ItemsCount = 1,
      .PerPage = 10,
      .CurrentPage = 1,
      .ActiveFilters = {activeOf("ContainsStringValueFilter", "name", "contains", "rose")}});
  mod.BaseUrl = "/app/list-plants";

  const auto& button = *kit.Atoms.Buttons.Button;
  const std::string filterIcon = Render(button.SecondaryIconLink("filter", "#"));
  const std::string textField =
      "<input class='border border-scale-3 px-3 py-2 rounded-md' type='text' x-model='value' />";
  // Builds the wrapper that shows a value field only while both the chosen operation and the
  // chosen filter match.
  auto shownFor = [](const std::string& op, const std::string& f) {
    return "<span x-show='operationKey === &#39;" + op + "&#39; &amp;&amp; filterKey === &#39;" +
           f + "&#39;'>";
  };
  // The filter area holds: a toggle icon, a select of all filters by text, one operation select
  // per filter shown by filterKey, and one value field per filter and operation. A boolean
  // operation gets a true/false select, and a create icon comes after them. A chip for each active
  // filter follows, reading "key verb value" and removing that filter on click.
  const std::string filters =
      "<div class='flex flex-row'>"
      "<span class='flex items-center' x-on:click='toggleFiltersChoice()'>" +
      filterIcon +
      "</span>"
      "<div class='px-4' x-show='showFilter'><div class='flex flex-row space-x-2 items-center'>"
      "<span>" +
      kSelectCss +
      "id='_new_filter' name='' role='combobox' style='height:42px;' value='' "
      "x-on:change='chooseFilter'><option value='name'>Name</option>"
      "<option value='qty'>Quantity</option><option value='done'>Done</option></select></span>"
      "<span>"
      "<span x-show='filterKey === &#39;name&#39;'>" +
      kSelectCss +
      "id='_new_filter_name' name='' role='combobox' style='height:42px;' value='' "
      "x-on:change='chooseOperation'><option value='eq'>Equals</option>"
      "<option value='contains'>Contains</option></select></span>"
      "<span x-show='filterKey === &#39;qty&#39;'>" +
      kSelectCss +
      "id='_new_filter_qty' name='' role='combobox' style='height:42px;' value='' "
      "x-on:change='chooseOperation'><option value='eq'>Equals</option></select></span>"
      "<span x-show='filterKey === &#39;done&#39;'>" +
      kSelectCss +
      "id='_new_filter_done' name='' role='combobox' style='height:42px;' value='' "
      "x-on:change='chooseOperation'><option value='eq'>Is</option></select></span>"
      "</span>"
      "<span>" +
      shownFor("eq", "name") + textField + "</span>" + shownFor("contains", "name") + textField +
      "</span>" + shownFor("eq", "qty") + textField + "</span>" + shownFor("eq", "done") +
      kSelectCss +
      "style='height:42px;' x-model='value'><option selected='selected' value=''></option>"
      "<option value='true'>true</option><option value='false'>false</option></select></span>"
      "</span>"
      "<span x-on:click='createFilter()'>" +
      filterIcon +
      "</span></div></div>"
      "<div><div class='mx-2 px-2 rounded border' "
      "x-on:click='removeFilter(&#39;name&#39;, &#39;contains&#39;)'>name contains rose</div>"
      "</div></div>";
  // Only data columns are offered, and a checkbox is checked only when its column is not hidden.
  const std::string columnChoice =
      "<div class='flex flex-row space-x-2 items-center'>"
      "<span class='flex items-center' x-on:click='toggleSelectColumns()'>" +
      Render(button.SecondaryIconLink("table-columns", "#")) +
      "</span><template x-if='showSelectColumns'><div class='flex flex-row space-x-2'>"
      "<div class='flex flex-row space-x-2 items-center'><div "
      "@click='selectColumn(&#39;name&#39;)'>"
      "<input checked='checked' class='h-4 w-4 rounded border-scale-3 text-selection' name='name' "
      "role='checkbox' type='checkbox' value='true' /></div><span>Name</span></div>"
      "<div class='flex flex-row space-x-2 items-center'><div "
      "@click='selectColumn(&#39;kind&#39;)'>" +
      kCheckboxCss +
      "name='kind' role='checkbox' type='checkbox' value='true' /></div><span>Kind</span></div>"
      "</div></template></div>";
  const std::string actionsRow =
      "<div class='px-3 py-4 flex justify-between items-center border-b border-gray-200'>"
      "<h2 aria-level='2' class='text-lg font-semibold text-gray-800' role='heading'>Plants</h2>"
      "<div class='flex flex-row space-x-2'>" +
      filters + columnChoice + "</div><div class='flex flex-row space-x-2'></div></div>";
  // The id column's header is a select-all checkbox tied to the table id, and the action column
  // shows its Actions label.
  const std::string head =
      "<thead class='bg-gray-50' role='rowgroup'><tr role='row'>" + kTh + "' role='columnheader'>" +
      kCheckboxCss +
      "data-table-id='plants' data-table-type='checkbox_ids_controller' name='all' role='checkbox' "
      "type='checkbox' value='true' x-on:click='checkAllIds()' /></th>" +
      kTh + "' role='columnheader'>Name</th>" + kTh +
      "' role='columnheader'>Actions</th></tr></thead>";
  // The row checkbox carries the entity id and is named after the id column's position, here the
  // first.
  const std::string rows = kBody + kRow + "<td class='px-3' role='cell'>" + kCheckboxCss +
                           "data-id='1' data-table-id='plants' data-table-type='checkbox_id' "
                           "name='id_1' role='checkbox' type='checkbox' value='true' /></td>"
                           "<td>Rose</td><td></td></tr></tbody>";
  // The footer shows the result count; no page links follow it for this single page of results.
  const std::string foot =
      "<div class='border-t border-gray-200'><div><div class='p-3'><div class='flex "
      "justify-between'>"
      "<div class='flex text-scale-6 items-center font-normal'>1 of 1 results</div>"
      "</div></div></div></div>";
  EXPECT_EQ(Render(table.H(mod)),
            kFrameOpen + actionsRow + kTableOpen + head + rows + "</table>" + foot + kFrameClose);
}

TEST_F(TableTest, RowCheckboxIsNamedAfterThePositionOfTheIdColumn) {
  TableMod mod = bareMod();
  mod.HideTableHeader = true;
  // The id column is third, after a hidden column, so every row checkbox is named id_3 whatever
  // the entity id.
  mod.Columns = {data("name", "Name"), data("kind", "Kind", true),
                 std::make_shared<Column>(Column{.Key = "_id", .Kind = "id"})};
  const std::string html = Render(table.H(mod));
  EXPECT_NE(
      html.find("data-id='1' data-table-id='plants' data-table-type='checkbox_id' name='id_3'"),
      std::string::npos);
  EXPECT_NE(
      html.find("data-id='2' data-table-id='plants' data-table-type='checkbox_id' name='id_3'"),
      std::string::npos);
}

// A table that draws only its header-actions row with the filter area and the column choice.
TableMod filteringMod() {
  // No columns, no items and no header row, so only the actions row with its filter area and
  // column choice is left to inspect.
  TableMod mod;
  mod.TableId = "t";
  mod.HideTableHeader = true;
  return mod;
}

TEST_F(TableTest, WithoutAllowedFiltersBothFilterButtonsStayAndTheWrappersAreEmpty) {
  TableMod mod = filteringMod();
  const std::string html = Render(table.H(mod));
  // With no allowed filters, the filter select has no options, and the operation and value
  // wrappers are empty spans.
  EXPECT_NE(html.find("x-on:change='chooseFilter'></select></span><span></span><span></span>"
                      "<span x-on:click='createFilter()'>"),
            std::string::npos);
  EXPECT_NE(html.find("x-on:click='toggleFiltersChoice()'"), std::string::npos);
  // no pagination record, no chip container
  EXPECT_NE(
      html.find("</span></div></div></div><div class='flex flex-row space-x-2 items-center'>"),
      std::string::npos);
  mod.Pagination = std::make_shared<dat::Pagination>(dat::Pagination{.PerPage = 10});
  mod.HidePagination = true;
  // With a Pagination record present, the chip container is drawn even with no active filters;
  // HidePagination only keeps the footer links out.
  EXPECT_NE(Render(table.H(mod)).find("</span></div></div><div></div></div>"), std::string::npos);
}

TEST_F(TableTest, EachWidgetDrawsItsValueField) {
  const std::string textField =
      "<input class='border border-scale-3 px-3 py-2 rounded-md' type='text' x-model='value' />";
  const std::string yesNo = kSelectCss +
                            "style='height:42px;' x-model='value'><option selected='selected' "
                            "value=''></option><option value='true'>true</option>"
                            "<option value='false'>false</option></select>";
  // String and integer operations share the text field, while boolean gets the true/false select.
  const std::pair<const char*, std::string> cases[] = {
      {"string", textField}, {"integer", textField}, {"boolean", yesNo}};
  for (const auto& [widget, field] : cases) {
    TableMod mod = filteringMod();
    mod.AllowedFilters = {filterOf("f", "F", {{"eq", "Equals", widget}})};
    EXPECT_NE(Render(table.H(mod))
                  .find("<span x-show='operationKey === &#39;eq&#39; &amp;&amp; "
                        "filterKey === &#39;f&#39;'>" +
                        field + "</span>"),
              std::string::npos)
        << widget;
  }
}

TEST_F(TableTest, UnknownWidgetRaises) {
  TableMod mod = filteringMod();
  mod.AllowedFilters = {filterOf("f", "F", {{"eq", "Equals", "date"}})};
  try {
    table.H(mod);
    FAIL() << "no failure raised";
  } catch (const goc::KitPanic& e) {
    // An operation's widget other than string, integer or boolean raises with its name in the
    // message.
    EXPECT_STREQ(e.what(), "Unknown widget: date");
  }
}

TEST_F(TableTest, ActiveFilterChipsReadByKind) {
  // The verb in each chip comes from the filter kind, not from its op: all three exact kinds read
  // "equals" even though the op is "neq".
  const std::pair<const char*, const char*> cases[] = {
      {"ExactStringValueFilter", "name equals v"},
      {"ExactIntegerValueFilter", "name equals v"},
      {"ExactBooleanValueFilter", "name equals v"},
      {"ContainsStringValueFilter", "name contains v"}};
  for (const auto& [kind, text] : cases) {
    TableMod mod = filteringMod();
    mod.HidePagination = true;
    mod.Pagination = std::make_shared<dat::Pagination>(
        dat::Pagination{.PerPage = 10, .ActiveFilters = {activeOf(kind, "name", "neq", "v")}});
    // The remove call uses the active filter's key and op as they are.
    EXPECT_NE(Render(table.H(mod))
                  .find("<div><div class='mx-2 px-2 rounded border' x-on:click="
                        "'removeFilter(&#39;name&#39;, &#39;neq&#39;)'>" +
                        std::string(text) + "</div></div>"),
              std::string::npos)
        << kind;
  }
}

TEST_F(TableTest, UnknownActiveFilterKindRaises) {
  TableMod mod = filteringMod();
  mod.HidePagination = true;
  mod.Pagination = std::make_shared<dat::Pagination>(
      dat::Pagination{.PerPage = 10, .ActiveFilters = {activeOf("Between", "a", "eq", "1")}});
  try {
    table.H(mod);
    FAIL() << "no failure raised";
  } catch (const goc::KitPanic& e) {
    // An active filter kind outside the four known ones raises with its name in the message.
    EXPECT_STREQ(e.what(), "Unknown active filter Between");
  }
}

TEST_F(TableTest, KeysInsideScriptExpressionsAreScriptStrings) {
  const std::string key = "a'b\\c\"d\ne";
  const std::string inScript = "a\\&#39;b\\\\c\\&#34;d\\ne";  // then escaped by the renderer
  const std::string inAttr = "a&#39;b\\c&#34;d\ne";           // outside scripts: as it is
  TableMod mod = filteringMod();
  mod.Columns = {data(key, "L")};
  mod.AllowedFilters = {filterOf(key, "F", {{key, "Equals", "string"}})};
  mod.HidePagination = true;
  mod.Pagination = std::make_shared<dat::Pagination>(dat::Pagination{
      .PerPage = 10, .ActiveFilters = {activeOf("ExactStringValueFilter", key, key, "v")}});
  const std::string html = Render(table.H(mod));
  // Script expressions carry the backslash-escaped key, while the ids, names and option values
  // that are plain attributes carry it only HTML-escaped.
  for (const std::string& piece :
       {"x-show='filterKey === &#39;" + inScript + "&#39;'",
        "x-show='operationKey === &#39;" + inScript + "&#39; &amp;&amp; filterKey === &#39;" +
            inScript + "&#39;'",
        "x-on:click='removeFilter(&#39;" + inScript + "&#39;, &#39;" + inScript + "&#39;)'",
        "@click='selectColumn(&#39;" + inScript + "&#39;)'", "id='_new_filter_" + inAttr + "'",
        "name='" + inAttr + "'", "<option value='" + inAttr + "'>"})
    EXPECT_NE(html.find(piece), std::string::npos) << piece;
}

TEST_F(TableTest, ColumnChoiceOffersDataColumnsOnlyCheckedWhenShown) {
  TableMod mod = filteringMod();
  // Columns adds the _id and _actions columns, but only the two data columns appear in the choice.
  mod.Columns = table.Columns({data("name", "Name"), data("kind", "Kind", true)});
  const std::string html = Render(table.H(mod));
  EXPECT_NE(html.find("<template x-if='showSelectColumns'><div class='flex flex-row space-x-2'>"
                      "<div class='flex flex-row space-x-2 items-center'>"
                      "<div @click='selectColumn(&#39;name&#39;)'><input checked='checked' "
                      "class='h-4 w-4 rounded border-scale-3 text-selection' name='name' "
                      "role='checkbox' type='checkbox' value='true' /></div><span>Name</span></div>"
                      "<div class='flex flex-row space-x-2 items-center'>"
                      "<div @click='selectColumn(&#39;kind&#39;)'>" +
                      kCheckboxCss +
                      "name='kind' role='checkbox' type='checkbox' value='true' /></div>"
                      "<span>Kind</span></div></div></template>"),
            std::string::npos);
}

// The header and the column choice are kept per set of columns: a table drawn after others
// is the table a kit that has drawn nothing yet gives, whatever its id and columns.
TEST_F(TableTest, TablesAfterOthersEqualFreshOnes) {
  // The mods vary the table id (including one with a quote) and the hidden flag of the kind
  // column, so a reused header or column choice would show a stale id or a wrong Kind.
  std::vector<TableMod> mods;
  for (const char* id : {"plants", "trees", "a'b"}) {
    for (bool hidden : {false, true}) {
      TableMod mod = filteringMod();
      mod.HideTableHeader = false;
      mod.TableId = id;
      mod.Columns = table.Columns({data("name", "Name"), data("kind", "Kind", hidden)});
      mods.push_back(mod);
    }
  }
  TableMod noIdColumn = bareMod();
  // bareMod has no id column and hides the actions header, so it takes a different path from the
  // others.
  mods.push_back(noIdColumn);
  for (int round = 0; round < 2; ++round) {
    for (TableMod mod : mods) {
      ornavo::Kit fresh = ornavo::New();
      // Each kit draws from its own copy of the mod.
      TableMod freshMod = mod;
      const std::string html = Render(table.H(mod));
      EXPECT_EQ(html, Render(fresh.Organisms.Tables.Table->H(freshMod)));
      // The header checks below need the filter area, which bareMod hides.
      if (mod.HideFiltering || mod.HideActionsHeader) continue;
      // The select-all checkbox must name this table's id, escaped as the renderer writes it, not
      // the id of a table drawn before.
      EXPECT_NE(html.find("data-table-id='" + goc::escape(mod.TableId) +
                          "' data-table-type='checkbox_ids_controller'"),
                std::string::npos)
          << mod.TableId;
      // Columns[2] is kind, after _id and name; its header must be missing exactly when it is
      // hidden.
      EXPECT_EQ(html.find("<th class") != std::string::npos &&
                    html.find("columnheader'>Kind</th>") == std::string::npos,
                mod.Columns[2]->Hidden);
    }
  }
}

TEST_F(TableTest, HiddenActionsHeaderOrFilteringDrawNeitherFiltersNorColumnChoice) {
  for (bool hideAll : {true, false}) {
    TableMod mod = filteringMod();
    // Drawing this date widget would raise, so a clean return shows that the filter area was
    // skipped.
    mod.AllowedFilters = {filterOf("f", "F", {{"eq", "Equals", "date"}})};  // never drawn
    (hideAll ? mod.HideActionsHeader : mod.HideFiltering) = true;
    const std::string html = Render(table.H(mod));
    EXPECT_EQ(html.find("showFilter"), std::string::npos);
    EXPECT_EQ(html.find("showSelectColumns"), std::string::npos);
  }
}

TEST_F(TableTest, FooterCountsItemsAndDrawsPageLinksUnlessHidden) {
  TableMod mod = bareMod();
  mod.HideTableHeader = true;
  mod.BaseUrl = "/app/list-plants?page=2";
  mod.Pagination = std::make_shared<dat::Pagination>(
      dat::Pagination{.ItemsCount = 57, .PerPage = 2, .CurrentPage = 2});
  // The page links are drawn by the pagination atom from the same record and base URL, and must be
  // non-empty for the comparison to mean anything.
  const std::string links = Render(
      kit.Atoms.Paginations.Pagination->H({.Pagination = mod.Pagination, .BaseUrl = mod.BaseUrl}));
  ASSERT_NE(links, "");
  auto foot = [](const std::string& links) {
    return "<div class='border-t border-gray-200'><div><div class='p-3'>"
           "<div class='flex justify-between'>"
           "<div class='flex text-scale-6 items-center font-normal'>2 of 57 results</div>" +
           links + "</div></div></div></div>" + kFrameClose;
  };
  std::string html = Render(table.H(mod));
  // Compares only the tail of the markup: the count, the links and the closing frame.
  EXPECT_EQ(html.substr(html.size() - foot(links).size()), foot(links));
  mod.HidePagination = true;
  html = Render(table.H(mod));
  // HidePagination drops the links but keeps the footer and its count.
  EXPECT_EQ(html.substr(html.size() - foot("").size()), foot(""));
}

TEST_F(TableTest, DebugModeMarksEveryTableElementButTheFooterCell) {
  // A kit made with Debug on marks the elements drawn by its components with data-gxi.
  const ornavo::Kit debugKit = ornavo::New({.Debug = true});
  TableMod mod = bareMod();
  mod.Pagination = std::make_shared<dat::Pagination>(dat::Pagination{.PerPage = 10});
  const std::string html = Render(debugKit.Organisms.Tables.Table->H(mod));
  EXPECT_NE(html.find("<div class='-m-1.5 overflow-x-auto min-w-full' data-gxi='"),
            std::string::npos);
  // The flex row inside the footer is marked, while the p-3 div holding it is written without
  // data-gxi.
  EXPECT_NE(html.find("<div class='p-3'><div class='flex justify-between' data-gxi='"),
            std::string::npos);
}

TEST_F(TableTest, RowsFromItemsNeedARowCell) {
  TableMod mod = bareMod();
  mod.RowCell = nullptr;
  try {
    table.H(mod);
    FAIL() << "no failure raised";
  } catch (const goc::KitPanic& e) {
    // Items with no RowCell raise when the rows are drawn.
    EXPECT_STREQ(e.what(), "Row cell is not declared in mod");
  }
}

TEST_F(TableTest, MissingEntriesOfTheCallerListsRaiseInsteadOfCrashing) {
  struct Case {
    void (*breakIt)(TableMod&);
    const char* message;
  };
  // Each case breaks one caller list with a null entry. Filter and active filter lists are only
  // read when the actions header is shown, so those cases turn it on.
  const Case cases[] = {
      {[](TableMod& m) { m.Columns.push_back(nullptr); }, "Table column is missing"},
      {[](TableMod& m) { m.Items.push_back(nullptr); }, "Table item is missing"},
      {[](TableMod& m) {
         m.RowsViaCells = true;
         m.CellsRows = {nullptr};
       },
       "Table cells row is missing"},
      {[](TableMod& m) {
         m.HideActionsHeader = false;
         m.AllowedFilters = {nullptr};
       },
       "Table filter is missing"},
      {[](TableMod& m) {
         m.HideActionsHeader = false;
         m.AllowedFilters = {std::make_shared<dat::Filter>(dat::Filter{"f", "F", {nullptr}})};
       },
       "Table filter operation is missing"},
      {[](TableMod& m) {
         m.HideActionsHeader = false;
         m.HidePagination = true;
         m.Pagination = std::make_shared<dat::Pagination>(
             dat::Pagination{.PerPage = 10, .ActiveFilters = {nullptr}});
       },
       "Table active filter is missing"},
  };
  for (const auto& c : cases) {
    TableMod mod = bareMod();
    c.breakIt(mod);
    try {
      table.H(mod);
      // ADD_FAILURE keeps the loop running, so every case is checked even after one fails.
      ADD_FAILURE() << "no failure for " << c.message;
    } catch (const goc::KitPanic& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(TableTest, ColumnsAddsTheCheckboxAndActionColumnsAroundTheGivenOnes) {
  std::vector<std::shared_ptr<Column>> given = {data("name", "Name"), data("kind", "Kind")};
  // Columns returns a new vector and leaves the given one unchanged.
  auto merged = table.Columns(given);
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(given.size(), 2u);
  EXPECT_EQ(merged[0]->Key, "_id");
  EXPECT_EQ(merged[0]->Kind, "id");
  EXPECT_EQ(merged[0]->Label, "");
  // The given columns are the same shared objects, not copies, so later changes to them show in
  // both lists.
  EXPECT_EQ(merged[1], given[0]);
  EXPECT_EQ(merged[2], given[1]);
  EXPECT_EQ(merged[3]->Key, "_actions");
  EXPECT_EQ(merged[3]->Kind, "action");
  EXPECT_EQ(merged[3]->Label, "Actions");
}

TEST_F(TableTest, SetWidthsGivesEqualFractionsFromTwoToSixColumns) {
  // Counts from 0 to 7 cover both ends of the range in which widths are set.
  for (std::size_t n = 0; n <= 7; ++n) {
    std::vector<std::shared_ptr<Column>> columns;
    for (std::size_t i = 0; i < n; ++i) columns.push_back(data("c" + std::to_string(i), "C"));
    if (n > 0) columns[0]->Hidden = true;  // hidden columns count too
    // SetWidthsWithBestEffort changes the given columns in place and returns the same pointers.
    auto same = table.SetWidthsWithBestEffort(columns);
    EXPECT_EQ(same, columns);
    // For 2 to 6 columns, each column gets w-1/n, for example w-1/3 for three. For 0, 1 or 7
    // columns, the width is left empty.
    const std::string want = (n >= 2 && n <= 6) ? "w-1/" + std::to_string(n) : "";
    for (const auto& column : columns) EXPECT_EQ(column->Width, want) << n;
  }
}

TEST_F(TableTest, HeaderCellCarriesTheWidthClass) {
  TableMod mod = bareMod();
  mod.Columns = table.SetWidthsWithBestEffort(mod.Columns);
  // The width class fills the gap in kTh that is left open before role.
  EXPECT_NE(Render(table.H(mod)).find(kTh + "w-1/2' role='columnheader'>Name</th>"),
            std::string::npos);
}

TEST_F(TableTest, EmptyCellRowIsABareCell) {
  EXPECT_EQ(Render(table.EmptyCellRow()), "<td></td>");
}

TEST_F(TableTest, TableIdIsTextSafeInsideTheScriptCall) {
  TableMod mod = bareMod();
  mod.TableId = "a'b\\c\"d\ne\rf";
  // In the table id, \r is also escaped, and quotes become \&#39; and \&#34; after rendering.
  EXPECT_NE(Render(table.H(mod)).find("x-data='table(&#39;a\\&#39;b\\\\c\\&#34;d\\ne\\rf&#39;)'"),
            std::string::npos);
}

TEST_F(TableTest, EmptyTableIdBecomesEightHexDigitsKeptInTheCallerRecord) {
  TableMod mod = bareMod();
  mod.TableId.clear();
  const std::string html = Render(table.H(mod));
  // The generated id is written back into the caller's mod.
  ASSERT_TRUE(std::regex_match(mod.TableId, std::regex("[0-9a-f]{8}")));
  EXPECT_NE(html.find("table(&#39;" + mod.TableId + "&#39;)"), std::string::npos);
  const std::string given = mod.TableId;
  table.H(mod);
  // A second draw keeps the id already in the mod instead of generating a new one.
  EXPECT_EQ(mod.TableId, given);
}

TEST_F(TableTest, RandomIdsDifferAcrossThreads) {
  std::vector<std::string> ids(8);
  std::vector<std::thread> threads;
  // Each thread draws from its own mod on the shared table and stores the id generated for it.
  for (std::size_t i = 0; i < ids.size(); ++i)
    threads.emplace_back([&, i] {
      TableMod mod = bareMod();
      mod.TableId.clear();
      table.H(mod);
      ids[i] = mod.TableId;
    });
  for (auto& t : threads) t.join();
  std::sort(ids.begin(), ids.end());
  // After sorting, unique returns end only when no two ids are equal.
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

}  // namespace
