/*
 * Tests the advanced select input: a searchable dropdown whose behaviour lives in a client-side
 * advancedInput script. The outer frame carries the initial value in x-data and a fetchOptions
 * call built from the autocomplete key and the filter pairs; the markup below it is fixed and held
 * in kFrameBody. AdvancedSelectInput2 fills a mod record, including one the caller passes, and
 * renders it; selectComponent returns the frame node, and getFilters turns the filter pairs into a
 * script array literal. The tests pin the exact markup, the escaping of script strings, filter
 * order, write-back into the caller's mod, and debug marks on each element.
 */
#include <gtest/gtest.h>

#include "ornavo/kit.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using namespace components::atoms::inputs;
using goc::Render;

// Everything after the start tag of the inner frame, which holds the per-call values.
const std::string kFrameBody =
    "<input name='form[garden_id]' type='hidden' x-model='value' />"
    "<div class='w-full'>"
    "<div @click.away='close()' class='my-2 p-1 bg-white flex border border-gray-200 rounded'>"
    "<input @keydown.arrow-down.prevent='focusNextOption()' "
    "@keydown.arrow-up.prevent='focusPrevOption()' @keydown.enter.stop.prevent='selectOption()' "
    "@mousedown='open()' class='p-1 px-2 appearance-none outline-none w-full text-gray-800' "
    "x-model='filter' x-transition:leave='transition ease-in duration-100' "
    "x-transition:leave-end='opacity-0' x-transition:leave-start='opacity-100' />"
    "<div class='text-gray-300 w-8 py-1 pl-2 pr-1 border-l flex items-center border-gray-200'>"
    "<div @click='toggle()' "
    "class='cursor-pointer w-6 h-6 text-gray-600 outline-none focus:outline-none'>"
    "<svg fill='none' height='100%' stroke='currentColor' stroke-linecap='round' "
    "stroke-linejoin='round' stroke-width='2' viewBox='0 0 24 24' width='100%' "
    "xmlns='http://www.w3.org/2000/svg'>"
    "<polyline points='18 15 12 20 6 15' x-show='!isOpen()'></polyline>"
    "<polyline points='18 15 12 9 6 15' x-show='isOpen()'></polyline>"
    "</svg></div></div></div></div>"
    "<div class='absolute shadow bg-white  z-40 w-full lef-0 rounded overflow-y-auto' "
    "style='top: 100%;max-height: 300px;' x-show='isOpen()'>"
    "<div class='flex flex-col w-full'>"
    "<template :key='index' x-for='(option, index) in filteredOptions()'>"
    "<div :aria-selected='focusedOptionIndex === index' :class='classOption(option.id, index)' "
    "@click='onOptionClick(index)'>"
    "<div class='flex w-full items-center p-2 pl-2 border-transparent border-l-2 relative "
    "hover:border-teal-100'>"
    "<div class='w-full items-center flex'><div class='mx-2 -mt-1'>"
    "<span x-text='option.text'></span></div></div></div></div></template></div></div></div></div>";

TEST(AdvancedSelectInput, RendersTheWholeFrame) {
  const auto select = ornavo::New().Atoms.Inputs.AdvancedSelectInput;
  // Value and key go into single-quoted script strings, and the attribute's own escaping then
  // turns each ' into &#39;, so "12" appears as &#39;12&#39;. No filters gives [].
  EXPECT_EQ(Render(select->AdvancedSelectInput2("form[garden_id]", "12", "gardens")),
            "<div class='w-full md:w-1/2 flex flex-col items-center'>"
            "<div class='w-full flex flex-col items-center relative' "
            "x-data='advancedInput(&#39;12&#39;)' x-init='fetchOptions(&#39;gardens&#39;, [])'>" +
                kFrameBody);
}

TEST(AdvancedSelectInput, ScriptTextsStayInsideTheirLiterals) {
  const auto select = ornavo::New().Atoms.Inputs.AdvancedSelectInput;
  // Each case pairs raw text with the literal the script should see. Quotes, backslashes and CR/LF
  // get backslash escapes so the text cannot end the literal early, and the empty string stays
  // empty.
  const struct {
    std::string text;
    std::string literal;  // as the script reads it, before attribute escaping
  } cases[] = {
      {"", ""},
      {"plain 12", "plain 12"},
      {"it's", "it\\'s"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"back\\slash", "back\\\\slash"},
      {"two\r\nlines", "two\\r\\nlines"},
  };
  for (const auto& c : cases) {
    AdvancedSelectInputMod mod;
    mod.Value = c.text;
    mod.AutocompleteKey = c.text;
    mod.Filters = {{c.text, c.text}};
    // Reading attributes from the node, before rendering, checks the script text ahead of HTML
    // attribute escaping. The frame's first Attrs item must be the attribute map, or the ASSERT
    // below stops the case.
    goc::HTML frame = select->selectComponent(mod);
    const goc::Attr* attrs = frame.Attrs.front().get_if<goc::Attr>();
    ASSERT_NE(attrs, nullptr);
    EXPECT_EQ(*attrs->Find("x-data"), "advancedInput('" + c.literal + "')") << c.text;
    // Filter keys and values use the same escaping but sit in double-quoted object fields, after
    // the key literal.
    EXPECT_EQ(*attrs->Find("x-init"), "fetchOptions('" + c.literal + "', [{key:\"" + c.literal +
                                          "\",value:\"" + c.literal + "\"}])")
        << c.text;
  }
}

TEST(AdvancedSelectInput, FiltersInOrder) {
  const auto select = ornavo::New().Atoms.Inputs.AdvancedSelectInput;
  AdvancedSelectInputMod mod;
  // Empty filters give the literal "[]". Pairs keep their insertion order and are not sorted.
  EXPECT_EQ(select->getFilters(mod), "[]");
  mod.Filters = {{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(select->getFilters(mod), "[{key:\"a\",value:\"1\"},{key:\"b\",value:\"2\"}]");
}

TEST(AdvancedSelectInput, GivenRecordIsWrittenAndKeepsItsFilters) {
  const auto select = ornavo::New().Atoms.Inputs.AdvancedSelectInput;
  // The fields are Name, Value, AutocompleteKey and Filters, as the checks below show. Starting
  // them at "old" proves the call overwrites them.
  AdvancedSelectInputMod mod{"old", "old", "old", {{"garden_id", "3"}}};
  std::string page = Render(select->AdvancedSelectInput2("form[plant_id]", "9", "plants", mod));
  // The caller's mod is written by the call: name, value and key are replaced, the one filter
  // stays, and it shows in x-init, where double quotes render as &#34;.
  EXPECT_EQ(mod.Name, "form[plant_id]");
  EXPECT_EQ(mod.Value, "9");
  EXPECT_EQ(mod.AutocompleteKey, "plants");
  ASSERT_EQ(mod.Filters.size(), 1u);
  EXPECT_NE(page.find("x-init='fetchOptions(&#39;plants&#39;, "
                      "[{key:&#34;garden_id&#34;,value:&#34;3&#34;}])'"),
            std::string::npos)
      << page;
  // The chosen id travels through the script's variable only.
  EXPECT_NE(page.find("<input name='form[plant_id]' type='hidden' x-model='value' />"),
            std::string::npos);
}

TEST(AdvancedSelectInput, EveryElementCarriesItsDebugRecordWhenAsked) {
  // The Debug option makes each rendered element carry a data-gxi attribute.
  auto kit = ornavo::New({.Debug = true});
  std::string page =
      Render(kit.Atoms.Inputs.AdvancedSelectInput->AdvancedSelectInput2("n", "", ""));
  std::size_t elements = 0, marked = 0;
  // Counts start tags as every '<' not followed by '/'. The rendered attribute values here contain
  // no raw '<', so nothing else is counted.
  for (std::size_t i = 0; i + 1 < page.size(); ++i)
    if (page[i] == '<' && page[i + 1] != '/') ++elements;
  // Resuming one past each hit counts every data-gxi occurrence once.
  for (auto p = page.find("data-gxi="); p != std::string::npos; p = page.find("data-gxi=", p + 1))
    ++marked;
  // 19 start tags: the two frame divs plus the seventeen in kFrameBody, including the template,
  // svg and both polylines.
  EXPECT_EQ(elements, 19u);
  EXPECT_EQ(marked, elements);
}

}  // namespace
