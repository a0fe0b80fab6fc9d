/*
 * Tests the button atoms taken from a fresh kit, comparing the rendered markup with exact strings.
 * It covers the preset helpers that fill in a ButtonMod, and the general H method with its kind
 * and size tables. Disabled, icon, POST-form and remote-form variants are checked, as is the
 * Alpine-trigger button. An invalid kind, size or icon name must throw goc::KitPanic with its
 * message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ornavo/kit.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::atoms::buttons::ButtonAlpMod;
using components::atoms::buttons::ButtonMod;
using goc::Render;
using testing::StrEq;
using testing::ThrowsMessage;

// Classes every enabled button opens with; the trailing blank joins them to the kind classes.
constexpr const char* kPrefix = "inline-flex items-center font-medium cursor-pointer ";
// Kind classes for secondary; the link helpers put a text colour in front of them, gray-800 for
// SecondaryLink and gray-700 for the icon links.
constexpr const char* kSecondary =
    "rounded-lg border border-gray-200 bg-white shadow-sm hover:bg-gray-50";
// Kind classes for primary, which carry their own text colour.
constexpr const char* kPrimary =
    "border rounded-lg border-transparent bg-blue-600 text-white hover:bg-blue-700";

// Each test gets a fresh kit; button and alp refer into it, and icon renders the kit's own icon,
// so the expected strings follow the icon set.
class ButtonTest : public testing::Test {
 protected:
  ornavo::Kit kit = ornavo::New();
  const components::atoms::buttons::ButtonCmp& button = *kit.Atoms.Buttons.Button;
  const components::atoms::buttons::ButtonAlpCmp& alp = *kit.Atoms.Buttons.ButtonAlp;
  std::string icon(const std::string& name) { return Render(kit.Atoms.Icons.Icon->Icon(name)); }
};

// Size 36 gives px-3 py-2 text-base h-9, and the class list ends in a blank before the closing
// quote.
TEST_F(ButtonTest, SecondaryLinkWithoutOptions) {
  EXPECT_EQ(Render(button.SecondaryLink("New", "/app/new-garden")),
            "<a class='inline-flex items-center font-medium cursor-pointer text-gray-800 "
            "rounded-lg border border-gray-200 bg-white shadow-sm hover:bg-gray-50 px-3 py-2 "
            "text-base h-9 ' href='/app/new-garden' role='button'>New</a>");
}

// The preset helpers overwrite Kind, Size, HtmlKind, Label and Link in the record they are given
// and keep the rest, so "old" becomes "New" while Title and RemoteFormUrl still reach the markup.
TEST_F(ButtonTest, PresetsWriteIntoTheCallersRecord) {
  ButtonMod mod{.Label = "old", .Title = "Create", .RemoteFormUrl = "/f"};
  std::string html = Render(button.SecondaryLink("New", "/n", &mod));
  EXPECT_EQ(mod.Kind, "secondary");
  EXPECT_EQ(mod.Size, "36");
  EXPECT_EQ(mod.HtmlKind, "a");
  EXPECT_EQ(mod.Label, "New");
  EXPECT_EQ(mod.Link, "/n");
  EXPECT_THAT(html, testing::HasSubstr(" onclick='G_getRemoteForm(&#39;/f&#39;)'"));
  EXPECT_THAT(html, testing::HasSubstr(" title='Create'"));

  ButtonMod submit{.Disabled = true};
  button.FormSubmit("Save", &submit);
  EXPECT_EQ(submit.Kind, "primary");
  EXPECT_EQ(submit.Size, "40");
  EXPECT_EQ(submit.HtmlKind, "submit");
  ButtonMod iconMod;
  button.SecondaryIconLink("eye", "/e", &iconMod);
  EXPECT_EQ(iconMod.Icon, "eye");
  EXPECT_EQ(iconMod.Link, "/e");
}

// TableIconLink leaves the caller's record untouched, so its Kind stays empty and its Disabled and
// Title never show; the size is the 32 set, px-2.5 py-1.5 text-sm h-8.
TEST_F(ButtonTest, TableIconLinkIgnoresItsOptions) {
  ButtonMod disabled{.Disabled = true, .Title = "x"};
  EXPECT_EQ(Render(button.TableIconLink("eye", "/app/show-garden?id=1", &disabled)),
            std::string("<a class='") + kPrefix + "text-gray-700 " + kSecondary +
                " px-2.5 py-1.5 text-sm h-8 ' href='/app/show-garden?id=1' role='button'>" +
                icon("eye") + "</a>");
  EXPECT_TRUE(disabled.Kind.empty());
}

// The two blanks before text-blue-600 are part of the expected markup; the Alpine ghostly variant
// has a single blank before its gray colour.
TEST_F(ButtonTest, TertiaryDefaultColourFollowsTwoBlanks) {
  EXPECT_EQ(Render(button.TertiaryIconLink("code", "/log")),
            std::string("<a class='") + kPrefix +
                "rounded-lg border border-transparent hover:bg-blue-100  text-blue-600 "
                "hover:text-blue-800 px-3 py-2 text-base h-9 ' href='/log' role='button'>" +
                icon("code") + "</a>");
}

TEST_F(ButtonTest, FormSubmit) {
  EXPECT_EQ(Render(button.FormSubmit("Submit")),
            std::string("<button class='") + kPrefix + kPrimary +
                " px-4 py-2.5 text-base h-10 ' role='button' type='submit'>Submit</button>");
}

// A disabled "a" gets href '#', aria-disabled, cursor-not-allowed in place of cursor-pointer, and
// opacity-50 after the size classes. A disabled submit keeps its classes and adds the disabled:
// variants and an empty disabled attribute.
TEST_F(ButtonTest, DisabledStates) {
  EXPECT_EQ(Render(button.H({.Label = "Go",
                             .Kind = "quaternary",
                             .Link = "/go",
                             .HtmlKind = "a",
                             .Size = "24",
                             .Disabled = true})),
            "<a aria-disabled='true' class='inline-flex items-center font-medium "
            "cursor-not-allowed rounded-lg border border-transparent bg-blue-100 text-blue-800 "
            "hover:bg-blue-200 text-xs h-6 px-2 py-1 opacity-50' href='#' role='button'>Go</a>");
  EXPECT_EQ(Render(button.H({.Label = "Save",
                             .Kind = "primary",
                             .HtmlKind = "submit",
                             .Size = "28",
                             .Disabled = true})),
            std::string("<button aria-disabled='true' class='") + kPrefix + kPrimary +
                " text-sm h-7 px-2 py-1 disabled:opacity-50 disabled:cursor-not-allowed' "
                "disabled='' role='button' type='submit'>Save</button>");
  // Neither "a" nor "submit": disabled only sets href and aria-disabled, no state classes.
  EXPECT_EQ(Render(button.H({.Kind = "primary", .Size = "32", .Disabled = true})),
            std::string("<a aria-disabled='true' class='") + kPrefix + kPrimary +
                " px-2.5 py-1.5 text-sm h-8 ' href='#' role='button'></a>");
}

// When an icon is set, only the icon is rendered and the label is not. aria-label is taken from
// Title only when Label is empty, and without Link no href appears.
TEST_F(ButtonTest, IconTitleAndAriaLabel) {
  std::string both = Render(button.H(
      {.Label = "Show", .Kind = "secondary", .Icon = "eye", .Size = "36", .Title = "Show it"}));
  EXPECT_THAT(both, testing::HasSubstr(" title='Show it'"));
  EXPECT_THAT(both, testing::Not(testing::HasSubstr("aria-label")));
  EXPECT_THAT(both, testing::EndsWith("role='button' title='Show it'>" + icon("eye") + "</a>"));
  std::string iconOnly = Render(
      button.H({.Kind = "secondary", .Link = "/s", .Icon = "eye", .Size = "36", .Title = "Show"}));
  EXPECT_THAT(iconOnly, testing::StartsWith("<a aria-label='Show' class='"));
  EXPECT_THAT(iconOnly, testing::HasSubstr(" href='/s' role='button' title='Show'>"));
}

// The label text is HTML-escaped, and an "a" without Link gets no href at all.
TEST_F(ButtonTest, LinkButtonWithoutLinkHasNoHref) {
  EXPECT_THAT(Render(button.H({.Label = "<x>", .Kind = "secondary", .Size = "36"})),
              testing::EndsWith("h-9 ' role='button'>&lt;x&gt;</a>"));
}

// The URL is first written as a script string, with quotes, backslash, newline and carriage return
// backslashed, and is then attribute-escaped: a'b becomes a\'b and then a\&#39;b.
TEST_F(ButtonTest, RemoteFormUrlIsAScriptString) {
  EXPECT_THAT(
      Render(button.H({.Kind = "secondary", .Size = "36", .RemoteFormUrl = "/a'b\\c\"d\ne\r"})),
      testing::HasSubstr(" onclick='G_getRemoteForm(&#39;/a\\&#39;b\\\\c\\&#34;d\\ne\\r&#39;)'"));
}

// Kind is checked before size, so an empty kind with the bad size 20 reports the kind. The POST
// path and the Alpine button raise the same messages, and icon names match case-sensitively.
TEST_F(ButtonTest, UnknownKindOrSizeRaise) {
  struct Case {
    std::string kind, size, message;
  };
  for (const auto& c : std::vector<Case>{{"secondary", "", "Unknown size"},
                                         {"secondary", "20", "Unknown size"},
                                         {"", "36", "Unknown kind"},
                                         {"Primary", "36", "Unknown kind"},
                                         {"", "20", "Unknown kind"}}) {
    ButtonMod mod{.Kind = c.kind, .Size = c.size};
    EXPECT_THAT([&] { button.H(mod); }, ThrowsMessage<goc::KitPanic>(StrEq(c.message)));
    mod.Post = true;
    EXPECT_THAT([&] { button.H(mod); }, ThrowsMessage<goc::KitPanic>(StrEq(c.message)));
    EXPECT_THAT([&] { alp.H({.Kind = c.kind, .Size = c.size}); },
                ThrowsMessage<goc::KitPanic>(StrEq(c.message)));
  }
  EXPECT_THAT([&] { button.TableIconLink("Eye", "/"); },
              ThrowsMessage<goc::KitPanic>(StrEq("no icon for Eye")));
}

// Post wraps the button in a POST form whose action is Link. Hidden inputs for PostedValues appear
// inside a span in their given order, with values attribute-escaped, and there is no span when
// there are none.
TEST_F(ButtonTest, PostButtons) {
  std::string submit = Render(button.H({.Label = "Go", .Kind = "primary", .Size = "40"}));
  // The submit inside a POST form: HtmlKind is whatever the record holds.
  std::string inner = std::string("<button class='") + kPrefix + kPrimary +
                      " px-4 py-2.5 text-base h-10 ' role='button' type='submit'>Go</button>";
  EXPECT_EQ(Render(button.H({.Label = "Go", .Kind = "primary", .Post = true, .Size = "40"})),
            "<form action='' method='POST' role='form'>" + inner + "</form>");
  EXPECT_EQ(Render(button.H({.Label = "Go",
                             .Kind = "primary",
                             .Link = "/renew",
                             .Post = true,
                             .PostedValues = {{"id", "7"}, {"next", "a'b"}},
                             .Size = "40"})),
            "<form action='/renew' method='POST' role='form'><span>"
            "<input name='id' type='hidden' value='7' />"
            "<input name='next' type='hidden' value='a&#39;b' /></span>" +
                inner + "</form>");
}

// Alpine buttons carry the expression in @click and have no role or href, and the preset helpers
// ignore the record passed to them.
TEST_F(ButtonTest, AlpineTriggers) {
  EXPECT_EQ(Render(alp.GhostlyTertiaryIconLink("clock-rotate-left", "open = !open")),
            std::string("<a @click='open = !open' class='") + kPrefix +
                "rounded-lg border border-transparent hover:bg-blue-100 text-gray-500 "
                "hover:text-gray-700 px-3 py-2 text-base h-9 '>" +
                icon("clock-rotate-left") + "</a>");
  ButtonAlpMod ignored{.Disabled = true};
  EXPECT_EQ(Render(alp.SecondaryIconLink("user", "open = !open", &ignored)),
            std::string("<a @click='open = !open' class='") + kPrefix + "text-gray-700 " +
                kSecondary + " px-3 py-2 text-base h-9 '>" + icon("user") + "</a>");
  // Always an "a": no submit, no form, and disabled changes only the classes.
  EXPECT_EQ(Render(alp.H({.Label = "Go",
                          .Kind = "primary",
                          .HtmlKind = "submit",
                          .Post = true,
                          .Size = "24",
                          .Disabled = true})),
            std::string("<a @click='' class='") + kPrefix + kPrimary +
                " text-xs h-6 px-2 py-1 disabled:opacity-50 disabled:cursor-not-allowed'>Go</a>");
}

}  // namespace
