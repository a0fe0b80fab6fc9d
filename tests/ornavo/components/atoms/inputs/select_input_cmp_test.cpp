/*
 * Tests the two select atoms. SelectInput renders a named select from the mod's option list and
 * marks selected the option whose value equals the mod's value exactly. SelectInputAlp binds the
 * select to a client-side x-model variable instead of a name and value. Both merge fixed classes
 * and attributes into an optional caller map, changing that map in place. A null entry in the
 * option list raises a KitPanic.
 */
#include <gtest/gtest.h>

#include "ornavo/kit.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using namespace components::atoms::inputs;
using goc::Render;

// The shared class attribute, with its trailing space, spliced into the expected strings.
const std::string kSelectAttrs = "class='border border-scale-3 px-3 py-2 bg-scale-0 rounded-md' ";

TEST(SelectInput, RendersExactly) {
  const auto select = ornavo::New().Atoms.Inputs.SelectInput;
  // Mod() gives a starting record. AddOption appends a value/label pair. A SelectOption pushed
  // directly can carry a third field, which renders as an escaped data-options attribute, and
  // labels are escaped so "A & co" becomes A &amp; co.
  SelectInputMod mod = select->Mod();
  mod.Name = "form[kind]";
  mod.Value = "b";
  mod.AddOption("a", "A & co");
  mod.AddOption("b", "Bee");
  mod.Options.push_back(std::make_shared<SelectOption>(SelectOption{"c", "See", "{\"x\":1}"}));
  EXPECT_EQ(Render(select->H(mod)),
            "<select " + kSelectAttrs +
                "name='form[kind]' role='combobox' style='height:42px;' value='b'>"
                "<option value='a'>A &amp; co</option>"
                "<option selected='selected' value='b'>Bee</option>"
                "<option data-options='{&#34;x&#34;:1}' value='c'>See</option></select>");
}

TEST(SelectInput, WhichOptionIsSelected) {
  const auto select = ornavo::New().Atoms.Inputs.SelectInput;
  const struct {
    std::string value;
    std::string want;
  } cases[] = {
      {"", "<option selected='selected' value=''>none</option><option value='x'>x</option>"},
      {"x", "<option value=''>none</option><option selected='selected' value='x'>x</option>"},
      {"x ", "<option value=''>none</option><option value='x'>x</option>"},
      {"y", "<option value=''>none</option><option value='x'>x</option>"},
  };
  // Matching is exact string equality: "x " and "y" select nothing, and the empty value selects
  // the empty option.
  for (const auto& c : cases) {
    SelectInputMod mod;
    mod.Value = c.value;
    mod.AddOption("", "none");
    mod.AddOption("x", "x");
    std::string r = Render(select->H(mod));
    // Cuts from the first <option to just before the nine-character "</select>", leaving only the
    // options.
    EXPECT_EQ(r.substr(r.find("<option"), r.size() - r.find("<option") - 9), c.want) << c.value;
  }
}

TEST(SelectInput, NoOptionsAndCallerMap) {
  const auto select = ornavo::New().Atoms.Inputs.SelectInput;
  // With no options the select is empty, but the name and value attributes are still written,
  // empty.
  EXPECT_EQ(Render(select->H(select->Mod())),
            "<select " + kSelectAttrs +
                "name='' role='combobox' style='height:42px;' value=''>"
                "</select>");
  SelectInputMod mod;
  mod.SelectAttr = std::make_shared<goc::Attr>(
      goc::Attr{{"x-on:change", "chooseFilter"}, {"id", "_new_filter"}, {"role", "mine"}});
  EXPECT_EQ(Render(select->H(mod)),
            "<select " + kSelectAttrs +
                "id='_new_filter' name='' role='combobox' style='height:42px;' value='' "
                "x-on:change='chooseFilter'></select>");
  EXPECT_EQ(*mod.SelectAttr->Find("role"), "combobox");
}

TEST(SelectInput, MissingOptionRaises) {
  const auto select = ornavo::New().Atoms.Inputs.SelectInput;
  SelectInputMod mod;
  // A null entry in the option list raises a KitPanic.
  mod.Options.push_back(nullptr);
  EXPECT_THROW(select->H(mod), goc::KitPanic);
}

TEST(SelectInputAlp, BoundToAClientVariable) {
  const auto select = ornavo::New().Atoms.Inputs.SelectInputAlp;
  SelectInputAlpMod mod = select->Mod();
  mod.AddOption("", "");
  mod.AddOption("true", "true");
  mod.AddOption("false", "false");
  // The variable name becomes x-model, and the select has no name or value attribute. The option
  // equal to the mod's default empty Value is selected.
  EXPECT_EQ(Render(select->SelectInputAlp("value", mod)),
            "<select " + kSelectAttrs +
                "style='height:42px;' x-model='value'>"
                "<option selected='selected' value=''></option>"
                "<option value='true'>true</option><option value='false'>false</option></select>");
  // The call writes the variable into the caller's mod.
  EXPECT_EQ(mod.XModel, "value");
}

TEST(SelectInputAlp, ChangeHandlerAndCallerMap) {
  const auto select = ornavo::New().Atoms.Inputs.SelectInputAlp;
  SelectInputAlpMod mod;
  mod.OnChange = "go($event)";
  // The caller's x-model "old" is replaced by the bound variable. OnChange becomes an @change
  // attribute, which sorts ahead of class.
  mod.SelectAttr = std::make_shared<goc::Attr>(goc::Attr{{"id", "r"}, {"x-model", "old"}});
  mod.AddOption("/app/x", "X");
  EXPECT_EQ(Render(select->SelectInputAlp("redirect", std::move(mod))),
            "<select @change='go($event)' " + kSelectAttrs +
                "id='r' style='height:42px;' x-model='redirect'>"
                "<option value='/app/x'>X</option></select>");
  // A default Mod renders an empty x-model and no options.
  EXPECT_EQ(Render(select->H(select->Mod())),
            "<select " + kSelectAttrs + "style='height:42px;' x-model=''></select>");
}

}  // namespace
