/*
 * Builds the server-side frame of an autocomplete select as nested elements with Alpine
 * directives. H wraps selectComponent in a half-width column. selectComponent seeds the client
 * state with the value and starts fetchOptions with the key and the filter array. It also holds
 * the hidden input, the search row and the dropdown list. Each helper builds one element and nests
 * the next, so the page's shape follows the call chain.
 */
#include "ornavo/components/atoms/inputs/advanced_select_input_cmp.hpp"

#include "ornavo/goc/script_string.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;
using Nodes = std::vector<HTML>;

HTML AdvancedSelectInputCmp::AdvancedSelectInput2(std::string name, std::string value,
                                                  std::string key) const {
  // A default record has no filters, so the fetch sends an empty array.
  AdvancedSelectInputMod fresh;
  return AdvancedSelectInput2(std::move(name), std::move(value), std::move(key), fresh);
}

HTML AdvancedSelectInputCmp::AdvancedSelectInput2(std::string name, std::string value,
                                                  std::string key,
                                                  AdvancedSelectInputMod& mod) const {
  // The caller's record is changed in place, so after the call it holds these three values along
  // with its own filters.
  mod.Name = std::move(name);
  mod.Value = std::move(value);
  mod.AutocompleteKey = std::move(key);
  return H(mod);
}

HTML AdvancedSelectInputCmp::H(const AdvancedSelectInputMod& mod) const {
  return Component->H("div", Attr{{"class", "w-full md:w-1/2 flex flex-col items-center"}},
                      Nodes{selectComponent(mod)});
}

HTML AdvancedSelectInputCmp::selectComponent(const AdvancedSelectInputMod& mod) const {
  return Component->H("div",
                      Attr{{"class", "w-full flex flex-col items-center relative"},
                           {"x-data", "advancedInput('" + goc::ScriptString(mod.Value) + "')"},
                           {"x-init", "fetchOptions('" + goc::ScriptString(mod.AutocompleteKey) +
                                          "', " + getFilters(mod) + ")"}},
                      Nodes{hiddenInput(mod), function7(), function19()});
}

HTML AdvancedSelectInputCmp::hiddenInput(const AdvancedSelectInputMod& mod) const {
  // Bound to the client's value, so the chosen id is posted under Name while the visible box only
  // edits the search text.
  return Component->H("input", Attr{{"x-model", "value"}, {"type", "hidden"}, {"name", mod.Name}});
}

std::string AdvancedSelectInputCmp::getFilters(const AdvancedSelectInputMod& mod) const {
  std::string out = "[";
  for (const auto& filter : mod.Filters) {
    // "[" counts as one character, so a larger size means an entry is already written and a comma
    // must come first. No filters give [], and two filters give
    // [{key:"…",value:"…"},{key:"…",value:"…"}].
    if (out.size() > 1) out += ',';
    out += "{key:\"" + goc::ScriptString(filter.Key) + "\",value:\"" +
           goc::ScriptString(filter.Value) + "\"}";
  }
  return out + "]";
}

HTML AdvancedSelectInputCmp::function7() const {
  return Component->H("div", Attr{{"class", "w-full"}}, Nodes{function6()});
}

HTML AdvancedSelectInputCmp::function6() const {
  // click.away closes the list when the user clicks anywhere outside this row.
  return Component->H("div",
                      Attr{{"@click.away", "close()"},
                           {"class", "my-2 p-1 bg-white flex border border-gray-200 rounded"}},
                      Nodes{textInput(), function5()});
}

HTML AdvancedSelectInputCmp::textInput() const {
  // filter holds the typed search text. Enter's stop and prevent modifiers keep the keystroke from
  // submitting the surrounding form, and the arrow keys' prevent keeps the caret still while focus
  // steps through the options.
  return Component->H(
      "input", Attr{{"x-model", "filter"},
                    {"x-transition:leave", "transition ease-in duration-100"},
                    {"x-transition:leave-start", "opacity-100"},
                    {"x-transition:leave-end", "opacity-0"},
                    {"@mousedown", "open()"},
                    {"@keydown.enter.stop.prevent", "selectOption()"},
                    {"@keydown.arrow-up.prevent", "focusPrevOption()"},
                    {"@keydown.arrow-down.prevent", "focusNextOption()"},
                    {"class", "p-1 px-2 appearance-none outline-none w-full text-gray-800"}});
}

HTML AdvancedSelectInputCmp::function5() const {
  return Component->H(
      "div",
      Attr{
          {"class", "text-gray-300 w-8 py-1 pl-2 pr-1 border-l flex items-center border-gray-200"}},
      Nodes{function4()});
}

HTML AdvancedSelectInputCmp::function4() const {
  return Component->H(
      "div",
      Attr{{"@click", "toggle()"},
           {"class", "cursor-pointer w-6 h-6 text-gray-600 outline-none focus:outline-none"}},
      Nodes{arrow()});
}

// Both polylines are always in the SVG and x-show hides one of them, so the arrow points down
// while the list is closed and up while it is open.
HTML AdvancedSelectInputCmp::arrow() const {
  return Component->H("svg",
                      Attr{{"xmlns", "http://www.w3.org/2000/svg"},
                           {"width", "100%"},
                           {"height", "100%"},
                           {"fill", "none"},
                           {"viewBox", "0 0 24 24"},
                           {"stroke", "currentColor"},
                           {"stroke-width", "2"},
                           {"stroke-linecap", "round"},
                           {"stroke-linejoin", "round"}},
                      Nodes{arrowBottom(), arrowUp()});
}

HTML AdvancedSelectInputCmp::arrowBottom() const {
  return Component->H("polyline", Attr{{"x-show", "!isOpen()"}, {"points", "18 15 12 20 6 15"}});
}

HTML AdvancedSelectInputCmp::arrowUp() const {
  return Component->H("polyline", Attr{{"x-show", "isOpen()"}, {"points", "18 15 12 9 6 15"}});
}

// The dropdown panel is shown only while open. top: 100% places it just below the row, and it is
// capped at 300px with its own scroll.
HTML AdvancedSelectInputCmp::function19() const {
  // The double blank and "lef-0" stay as they are: rendered pages are compared byte for byte.
  return Component->H(
      "div",
      Attr{{"x-show", "isOpen()"},
           {"style", "top: 100%;max-height: 300px;"},
           {"class", "absolute shadow bg-white  z-40 w-full lef-0 rounded overflow-y-auto"}},
      Nodes{function18()});
}

HTML AdvancedSelectInputCmp::function18() const {
  return Component->H("div", Attr{{"class", "flex flex-col w-full"}}, Nodes{function17()});
}

HTML AdvancedSelectInputCmp::function17() const {
  // Repeats the option row for each entry that filteredOptions returns, keyed by position.
  return Component->H("template",
                      Attr{{"x-for", "(option, index) in filteredOptions()"}, {":key", "index"}},
                      Nodes{function16()});
}

HTML AdvancedSelectInputCmp::function16() const {
  // A click passes the row's index; the row's classes and aria-selected follow the option id and
  // the focused index on the client.
  return Component->H("div",
                      Attr{{"@click", "onOptionClick(index)"},
                           {":class", "classOption(option.id, index)"},
                           {":aria-selected", "focusedOptionIndex === index"}},
                      Nodes{function15()});
}

HTML AdvancedSelectInputCmp::function15() const {
  return Component->H("div",
                      Attr{{"class",
                            "flex w-full items-center p-2 pl-2 border-transparent border-l-2 "
                            "relative hover:border-teal-100"}},
                      Nodes{function14()});
}

HTML AdvancedSelectInputCmp::function14() const {
  return Component->H("div", Attr{{"class", "w-full items-center flex"}}, Nodes{function13()});
}

HTML AdvancedSelectInputCmp::function13() const {
  return Component->H("div", Attr{{"class", "mx-2 -mt-1"}}, Nodes{function11()});
}

// The only text of a row, filled on the client from option.text.
HTML AdvancedSelectInputCmp::function11() const {
  return Component->H("span", Attr{{"x-text", "option.text"}});
}

}  // namespace components::atoms::inputs
