/*
 * Checks FormCmp and DeleteFormCmp from a fresh kit. Form renders each field through a
 * caller-supplied FieldSlot with the form data, wraps hidden fields in a hidden div, and adds an
 * error banner plus per-field error lists from a FormBag's invalidations. It ends with a submit
 * row and, when the mod has redirects, a select bound to a hidden _redirect input. A prepared
 * FormMod passed in is filled in by Form. Broken preconditions raise goc::KitPanic before any
 * field is drawn.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ornavo/kit.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"
#include "tests/ornavo/components/takes_absent_mod.hpp"

namespace {

using kit_testing::TakesAbsentMod;

using components::organisms::forms::FieldSlot;
using components::organisms::forms::FormField;
using components::organisms::forms::FormMod;
using goc::Render;

// Builds a field with only its key and hidden flag set.
std::shared_ptr<FormField> field(std::string key, bool hidden = false) {
  auto f = std::make_shared<FormField>();
  f->Key = std::move(key);
  f->Hidden = hidden;
  return f;
}

// Each pair becomes one invalidation of field key and message, in the given order.
dat::FormBag bag(std::vector<std::pair<std::string, std::string>> entries) {
  dat::FormBag b;
  for (auto& [f, m] : entries)
    b.Invalidations.push_back(std::make_shared<dat::Invalidation>(dat::Invalidation{f, m}));
  return b;
}

// Renders each field as <i>key=data</i>, counting the calls.
struct Slot {
  // The counter is held through a shared_ptr so that every FieldSlot copy made from fn() bumps the
  // same count.
  std::shared_ptr<int> calls = std::make_shared<int>(0);
  FieldSlot fn() const {
    // The lambda captures the shared counter by value, so it stays valid after the Slot itself is
    // gone.
    return [calls = calls](const std::any& data, const FormField& f) {
      ++*calls;
      return goc::H("i", f.Key + "=" + std::any_cast<std::string>(data));
    };
  }
};

class Form : public ::testing::Test {
 protected:
  ornavo::Kit k = ornavo::New();
  std::string submit(const std::string& label) {
    // Returns the submit row with its outer flex div still open; the expected strings close it
    // together with the form.
    return "<div class='flex flex-row justify-between'><div class='pt-4'>" +
           Render(k.Atoms.Buttons.Button->FormSubmit(label)) + "</div>";
  }
  std::string open(const std::string& action = "/app/create-garden") {
    // The opening markup of every form, with the given action; attributes are in sorted order.
    return "<div x-data='form()'><form action='" + action +
           "' class='flex flex-col max-w-3xl space-y-4' enctype='multipart/form-data' "
           "method='POST' role='form'>";
  }
};

TEST_F(Form, PlainFormWithoutRedirects) {
  Slot slot;
  std::string html = Render(k.Organisms.Forms.Form->Form(
      std::string("g"), {field("name"), field("id", true)}, "/app/create-garden", {}, slot.fn()));
  EXPECT_EQ(html, open() + "<i>name=g</i><div class='hidden'><i>id=g</i></div>" + submit("Submit") +
                      "</div></form></div>");
  // The slot runs once per field, hidden ones included.
  EXPECT_EQ(*slot.calls, 2);
}

TEST_F(Form, ErrorsBannerAndFieldLists) {
  Slot slot;
  auto form = k.Organisms.Forms.Form;
  std::string html = Render(form->Form(
      std::string("g"), {field("name"), field("Id", true)}, "/t",
      bag({{"name", "required"}, {"other", "x"}, {"name", "too <short>"}, {"Id", "bad"}}),
      slot.fn()));
  const std::string list =
      "<ul aria-live='polite' class='text-red-700 pt-1 list-disc list-inside' role='alert'>";
  // Any invalidation adds the assertive banner. A field with messages is wrapped in a div followed
  // by its list, with messages in bag order and escaped. The hidden field keeps that wrapper
  // inside its hidden div.
  EXPECT_EQ(html, open("/t") +
                      "<ul aria-live='assertive' class='px-2 py-2 text-red-700 bg-red-100 "
                      "border-red-500' role='alert'>There are errors in the form</ul>"
                      "<div><i>name=g</i>" +
                      list + "<li>required</li><li>too &lt;short&gt;</li></ul></div>" +
                      "<div class='hidden'><div><i>Id=g</i>" + list +
                      "<li>bad</li></ul></div></div>" + submit("Submit") + "</div></form></div>");

  // Only the banner when no invalidation names a field; keys match byte for byte.
  html =
      Render(form->Form(std::string("g"), {field("Name")}, "/t", bag({{"name", "x"}}), slot.fn()));
  EXPECT_NE(html.find("There are errors in the form"), std::string::npos);
  EXPECT_EQ(html.find("<li>"), std::string::npos);
}

TEST_F(Form, PreparedModKeepsRedirectsTextAndScript) {
  Slot slot;
  FormMod mod = k.Organisms.Forms.Form->Mod();
  // A redirect with an empty target becomes the first option, and the one with value "" is
  // selected.
  mod.AddRedirect("Show it", "");
  mod.AddRedirect("Another", "/app/new-garden?x='1'");
  mod.SubmitText = "Save";
  mod.OnSubmit = "return check()";
  // Form overwrites Target with the action argument, so the "" passed below replaces this value.
  mod.Target = "/overwritten";
  std::string html =
      Render(k.Organisms.Forms.Form->Form(std::string("g"), {}, "", {}, slot.fn(), mod));
  // There are no fields, so the slot is never called.
  EXPECT_EQ(*slot.calls, 0);
  EXPECT_EQ(mod.Target, "");
  // Form stores the form data and the slot into the caller's mod, besides Target.
  EXPECT_EQ(std::any_cast<std::string>(mod.FormData), "g");
  EXPECT_TRUE(mod.FieldSlot);

  // The expected select is built through the select atom from the same options, so the test
  // compares against that atom's own markup.
  auto select = k.Atoms.Inputs.SelectInputAlp->Mod();
  select.XModel = "redirect";
  select.AddOption("", "Show it");
  select.AddOption("/app/new-garden?x='1'", "Another");
  // The hidden _redirect input comes right after the form opens and shares the redirect model with
  // the select; the "then" select sits inside the submit row.
  EXPECT_EQ(html,
            "<div x-data='form()'><form action='' class='flex flex-col max-w-3xl space-y-4' "
            "enctype='multipart/form-data' method='POST' onsubmit='return check()' "
            "role='form'><input name='_redirect' type='hidden' value='' x-model='redirect' />" +
                submit("Save") +
                "<div class='flex flex-row space-x-2 pt-4 items-center'>"
                "<div class='text-gray-600 italic'>then</div><div>" +
                Render(k.Atoms.Inputs.SelectInputAlp->H(select)) +
                "</div></div></div></form></div>");
  EXPECT_NE(html.find("<option selected='selected' value=''>Show it</option>"), std::string::npos);
}

TEST_F(Form, BrokenPreconditionsRaise) {
  auto form = k.Organisms.Forms.Form;
  Slot slot;
  // Absent options cannot be passed at all.
  static_assert(!TakesAbsentMod<components::organisms::forms::FormCmp>);
  // Fields without a slot raise, even though the form data is also empty.
  EXPECT_THROW(form->Form(std::any(), {field("a")}, "", {}, nullptr), goc::KitPanic);
  EXPECT_THROW(form->Form(std::string("g"), {nullptr}, "", {}, slot.fn()), goc::KitPanic);
  dat::FormBag broken;
  broken.Invalidations.push_back(nullptr);
  EXPECT_THROW(form->Form(std::string("g"), {field("a")}, "", broken, slot.fn()), goc::KitPanic);
  // All three failures happen before any field is drawn.
  EXPECT_EQ(*slot.calls, 0);
  // No fields need no slot.
  EXPECT_NO_THROW(form->Form(std::any(), {}, "", {}, nullptr));
}

TEST(DeleteForm, OneDeleteButton) {
  ornavo::Kit k = ornavo::New();
  // The delete form posts to the given action and holds one submit button with an empty class.
  EXPECT_EQ(Render(k.Organisms.Forms.DeleteForm->DeleteForm("/app/delete-garden?id=3")),
            "<form action='/app/delete-garden?id=3' method='post'><button class='' "
            "type='submit'>Delete</button></form>");
  static_assert(!TakesAbsentMod<components::organisms::forms::DeleteFormCmp>);
}

}  // namespace
