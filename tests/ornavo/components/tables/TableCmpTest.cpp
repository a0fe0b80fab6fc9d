/*
 * Tests for the table organism, which draws a table into a fixed frame: a header row, one row per
 * item built through the row-cell function, ready-made rows, or a single "No items to show" row.
 * The fixture takes the table from a fresh kit, and bareMod gives each test a minimal two-column,
 * two-item record to change. Other tests cover the panics raised for missing cell makers and null
 * list entries, column merging, width classes, escaping of the table id, and the random id written
 * back into the caller's record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ornavo/Kit.hpp"
#include "ornavo/components/organisms/tables/TableCmp.hpp"
#include "ornavo/components/organisms/tables/TableMod.hpp"
#include "ornavo/goc/KitPanic.hpp"
#include "ornavo/goc/Render.hpp"

namespace {

using components::organisms::tables::CellsRow;
using components::organisms::tables::Column;
using components::organisms::tables::TableCmp;
using components::organisms::tables::TableMod;
using goc::Render;

// Row item for the tests: GetId returns the id, and name supplies the text of the "name" column.
struct Plant : dat::Entity {
  Plant(std::string id, std::string name) : id(std::move(id)), name(std::move(name)) {}
  std::string GetId() const override { return id; }
  std::string id;
  std::string name;
};

std::shared_ptr<Column> data(std::string key, std::string label, bool hidden = false) {
  return std::make_shared<Column>(
      Column{.Key = std::move(key), .Label = std::move(label), .Kind = "data", .Hidden = hidden});
}

// The cell of a plant: its name in the "name" column, its id anywhere else.
goc::HTML plantCell(const dat::Entity& item, const Column& column) {
  // A reference dynamic_cast throws std::bad_cast for any entity that is not a Plant, so this cell
  // maker only suits records built from Plant items.
  const auto& plant = dynamic_cast<const Plant&>(item);
  return goc::H("td", column.Key == "name" ? plant.name : plant.id);
}

// The x-data call carries 'plants', the TableId set by bareMod, with its quotes HTML-escaped as
// &#39;.
const std::string kFrameOpen =
    "<div class='-m-1.5 overflow-x-auto min-w-full'>"
    "<div class='p-1.5 min-w-full inline-block align-middle'>"
    "<div class='w-full bg-white border border-gray-200 rounded-lg shadow-sm' "
    "x-data='table(&#39;plants&#39;)'>";
const std::string kFrameClose = "</div></div></div>";
const std::string kTableOpen =
    "<table class='bg-scale-0 min-w-full divide-y table-fixed' role='table'>";
// The class attribute is left open so a test can append a width class and the closing quote, as
// HeaderCellCarriesTheWidthClass does with "w-1/2'".
const std::string kTh =
    "<th class='px-3 py-3 text-left text-xs font-semibold uppercase tracking-wide text-gray-800 ";
const std::string kRow = "<tr class='bg-white hover:bg-gray-50' role='row'>";
const std::string kBody = "<tbody class='divide-y divide-gray-200'>";

class TableTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so every test gets its own kit.
  ornavo::Kit kit = ornavo::New();
  const TableCmp& table = *kit.Organisms.Tables.Table;

  // A table with only the frame, the header row and the rows: nothing drawn by other atoms.
  TableMod bareMod() const {
    TableMod mod;
    mod.TableId = "plants";
    // Keeps the actions header out, so the expected markup holds only the frame, the header row
    // and the body.
    mod.HideActionsHeader = true;
    mod.Columns = {data("name", "Name"), data("id", "Id")};
    mod.Items = {std::make_shared<Plant>("1", "Rose"), std::make_shared<Plant>("2", "Fern & Co")};
    mod.RowCell = plantCell;
    return mod;
  }
};

// The cells follow the column order, and "Fern & Co" comes out as "Fern &amp; Co".
TEST_F(TableTest, DrawsFrameHeaderAndRows) {
  TableMod mod = bareMod();
  EXPECT_EQ(Render(table.H(mod)),
            kFrameOpen + kTableOpen + "<thead class='bg-gray-50' role='rowgroup'><tr role='row'>" +
                kTh + "' role='columnheader'>Name</th>" + kTh + "' role='columnheader'>Id</th>" +
                "</tr></thead>" + kBody + kRow + "<td>Rose</td><td>1</td></tr>" + kRow +
                "<td>Fern &amp; Co</td><td>2</td></tr></tbody></table>" + kFrameClose);
}

// The hidden "name" column loses both its th and its td, yet the empty row still spans 2 columns.
// In that case the tbody has no class and the row has no role.
TEST_F(TableTest, HiddenColumnsDrawNothingButCountForTheEmptyRow) {
  TableMod mod = bareMod();
  mod.Columns[0]->Hidden = true;
  mod.HideTableHeader = true;
  EXPECT_EQ(Render(table.H(mod)), kFrameOpen + kTableOpen + kBody + kRow + "<td>1</td></tr>" +
                                      kRow + "<td>2</td></tr></tbody></table>" + kFrameClose);
  mod.Items.clear();
  // Without items no cell is ever made, so a null RowCell is accepted here, unlike in
  // RowsFromItemsNeedARowCell.
  mod.RowCell = nullptr;  // no rows, so no cell maker is needed
  EXPECT_EQ(Render(table.H(mod)),
            kFrameOpen + kTableOpen +
                "<tbody><tr><td class='text-center py-4 text text-scale-8' colspan='2'>"
                "No items to show</td></tr></tbody></table>" +
                kFrameClose);
}

// The ready-made row's own class "x" is replaced by the table's row class, its id is kept, and no
// role='row' is added.
TEST_F(TableTest, ReadyMadeRowsTakeTheRowClassAndKeepOtherAttributes) {
  TableMod mod = bareMod();
  mod.HideTableHeader = true;
  mod.RowsViaCells = true;
  mod.RowCell = nullptr;
  mod.CellsRows = {std::make_shared<CellsRow>(
      CellsRow{{goc::H("td", "a"), goc::H("td", "b")}, goc::Attr{{"class", "x"}, {"id", "r1"}}})};
  EXPECT_EQ(Render(table.H(mod)), kFrameOpen + kTableOpen + kBody +
                                      "<tr class='bg-white hover:bg-gray-50' id='r1'>"
                                      "<td>a</td><td>b</td></tr></tbody></table>" +
                                      kFrameClose);
  mod.CellsRows.clear();
  // An empty CellsRows list falls back to the same empty row, with colspan 2 taken from the
  // columns.
  EXPECT_NE(Render(table.H(mod))
                .find("<tbody><tr><td class='text-center py-4 text text-scale-8' "
                      "colspan='2'>No items to show</td></tr></tbody>"),
            std::string::npos);
}

TEST_F(TableTest, RowsFromItemsNeedARowCell) {
  TableMod mod = bareMod();
  mod.RowCell = nullptr;
  try {
    table.H(mod);
    FAIL() << "no failure raised";
  } catch (const goc::KitPanic& e) {
    EXPECT_STREQ(e.what(), "Row cell is not declared in mod");
  }
}

// Each case breaks its own fresh bareMod, and the panic's message must match exactly.
TEST_F(TableTest, MissingEntriesOfTheCallerListsRaiseInsteadOfCrashing) {
  struct Case {
    void (*breakIt)(TableMod&);
    const char* message;
  };
  const Case cases[] = {
      {[](TableMod& m) { m.Columns.push_back(nullptr); }, "Table column is nil"},
      {[](TableMod& m) { m.Items.push_back(nullptr); }, "Table item is nil"},
      {[](TableMod& m) {
         m.RowsViaCells = true;
         m.CellsRows = {nullptr};
       },
       "Table cells row is nil"},
  };
  for (const auto& c : cases) {
    TableMod mod = bareMod();
    c.breakIt(mod);
    try {
      table.H(mod);
      ADD_FAILURE() << "no failure for " << c.message;
    } catch (const goc::KitPanic& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Columns returns a new vector and leaves the given one at 2 entries. The middle entries are the
// same shared pointers, not copies.
TEST_F(TableTest, ColumnsAddsTheCheckboxAndActionColumnsAroundTheGivenOnes) {
  std::vector<std::shared_ptr<Column>> given = {data("name", "Name"), data("kind", "Kind")};
  auto merged = table.Columns(given);
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(given.size(), 2u);
  EXPECT_EQ(merged[0]->Key, "_id");
  EXPECT_EQ(merged[0]->Kind, "id");
  EXPECT_EQ(merged[0]->Label, "");
  EXPECT_EQ(merged[1], given[0]);
  EXPECT_EQ(merged[2], given[1]);
  EXPECT_EQ(merged[3]->Key, "_actions");
  EXPECT_EQ(merged[3]->Kind, "action");
  EXPECT_EQ(merged[3]->Label, "Actions");
}

// Running n from 0 to 7 covers both sides of the range. For example, n=4 sets every Width to
// "w-1/4", while n=1 and n=7 leave "". The vector is returned as given, and the widths are set
// through the shared pointers.
TEST_F(TableTest, SetWidthsGivesEqualFractionsFromTwoToSixColumns) {
  for (std::size_t n = 0; n <= 7; ++n) {
    std::vector<std::shared_ptr<Column>> columns;
    for (std::size_t i = 0; i < n; ++i) columns.push_back(data("c" + std::to_string(i), "C"));
    if (n > 0) columns[0]->Hidden = true;  // hidden columns count too
    auto same = table.SetWidthsWithBestEffort(columns);
    EXPECT_EQ(same, columns);
    const std::string want = (n >= 2 && n <= 6) ? "w-1/" + std::to_string(n) : "";
    for (const auto& column : columns) EXPECT_EQ(column->Width, want) << n;
  }
}

TEST_F(TableTest, HeaderCellCarriesTheWidthClass) {
  TableMod mod = bareMod();
  mod.Columns = table.SetWidthsWithBestEffort(mod.Columns);
  EXPECT_NE(Render(table.H(mod)).find(kTh + "w-1/2' role='columnheader'>Name</th>"),
            std::string::npos);
}

TEST_F(TableTest, EmptyCellRowIsABareCell) {
  EXPECT_EQ(Render(table.EmptyCellRow()), "<td></td>");
}

// The id is escaped twice, first as a script string and then as an attribute value: ' becomes \'
// and then \&#39;, " becomes \&#34;, and a newline becomes the two characters \n.
TEST_F(TableTest, TableIdIsTextSafeInsideTheScriptCall) {
  TableMod mod = bareMod();
  mod.TableId = "a'b\\c\"d\ne\rf";
  EXPECT_NE(Render(table.H(mod)).find("x-data='table(&#39;a\\&#39;b\\\\c\\&#34;d\\ne\\rf&#39;)'"),
            std::string::npos);
}

// H writes the generated id into mod. On the second call the id is no longer empty, so it stays
// the same.
TEST_F(TableTest, EmptyTableIdBecomesEightHexDigitsKeptInTheCallerRecord) {
  TableMod mod = bareMod();
  mod.TableId.clear();
  const std::string html = Render(table.H(mod));
  ASSERT_TRUE(std::regex_match(mod.TableId, std::regex("[0-9a-f]{8}")));
  EXPECT_NE(html.find("table(&#39;" + mod.TableId + "&#39;)"), std::string::npos);
  const std::string given = mod.TableId;
  table.H(mod);
  EXPECT_EQ(mod.TableId, given);
}

// Eight threads share one table object. After sorting, unique reaching the end shows that no two
// generated ids are equal.
TEST_F(TableTest, RandomIdsDifferAcrossThreads) {
  std::vector<std::string> ids(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < ids.size(); ++i)
    threads.emplace_back([&, i] {
      TableMod mod = bareMod();
      mod.TableId.clear();
      table.H(mod);
      ids[i] = mod.TableId;
    });
  for (auto& t : threads) t.join();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

}  // namespace
