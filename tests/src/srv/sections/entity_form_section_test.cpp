/*
 * Tests the entity form sections of the new and edit pages for gardens and plant tasks by
 * rendering them to HTML and searching the markup. Each test wires a section as the container
 * would through entityFormSection. It then builds an action output through entityFormOut, whose
 * field list comes from that section's form presenter. Tests adjust the output with invalidations,
 * cleared fields or ids before calling H and Render. Checks cover the post target, the redirect
 * select, the error banner and messages, the hidden start date and the raise on form data of a
 * foreign type.
 */
#include "src/srv/sections/entity_form_section.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/fault/raised.hpp"
#include "ornavo/goc/render.hpp"
#include "src/srv/sections/edit_garden/form_section.hpp"
#include "src/srv/sections/edit_plant_task/form_section.hpp"
#include "src/srv/sections/new_garden/form_section.hpp"
#include "src/srv/sections/new_plant_task/form_section.hpp"

namespace {

// Every test shares one kit through a function-local static, built on the first call.
std::shared_ptr<kit::Kit> entityFormKit() {
  static const auto kit = std::make_shared<kit::Kit>(kit::Make());
  return kit;
}

// A section wired as the container wires it.
template <class Section>
Section entityFormSection() {
  Section s;
  s.AppUrler = std::make_shared<urlers::AppUrler>();
  s.Kit = entityFormKit();
  // The presenter type is read from the pointee of the section's own field, so one helper serves
  // each section's distinct form presenter type.
  s.FormPresenter = std::make_shared<typename std::decay_t<decltype(*s.FormPresenter)>>();
  // The presenter draws with the section's kit, so fields and section use the same atoms.
  s.FormPresenter->Kit = s.Kit;
  s.FormPresenter->Presenter = std::make_shared<presenter::Presenter>();
  return s;
}

// The page action's output as the new and edit actions leave it.
template <class Out, class Section>
Out entityFormOut(const Section& s, std::string location) {
  Out out;
  // The input type is taken from the shared pointer's element_type, so each action's In type fits.
  out.In = std::make_shared<typename decltype(out.In)::element_type>();
  out.In->Context.Location = std::move(location);
  out.Response.FormBag = std::make_shared<form::FormBag>();
  // The fields come from the section's presenter, so FormPresenter must already be set, as
  // entityFormSection does.
  out.Response.FormFields = s.FormPresenter->GetFields();
  return out;
}

// The field is the bare key, such as name, not the form[name] wrapping that the markup shows.
void entityFormInvalidate(form::FormBag& bag, std::string field, std::string message) {
  bag.Invalidations.push_back(std::make_shared<form::Invalidation>(
      form::Invalidation{.Field = std::move(field), .Message = std::move(message)}));
}

std::size_t entityFormCount(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // Each search restarts one character past the last hit, so overlapping occurrences count: "aa"
  // occurs twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(EntityFormSectionTest, NewPageFormPostsToCreateAndOffersBothFollowUps) {
  const auto s = entityFormSection<sections::new_garden::FormSection>();
  auto out = entityFormOut<maes::NewGardenMaeOut>(s, "/app/new-garden?form[name]=Rose");
  out.Response.Form.Name = "Rose";
  const std::string html = goc::Render(s.H(out));

  // rfind from position 0 tests a prefix: the markup must start with the section, the div carrying
  // form() data and the form tag posting to the create route.
  EXPECT_EQ(html.rfind("<section class='flex flex-col border px-4 my-4 py-4 bg-scale-0 rounded'>"
                       "<div><div x-data='form()'><form action='/app/create-garden' "
                       "class='flex flex-col max-w-3xl space-y-4' enctype='multipart/form-data' "
                       "method='POST' role='form'>",
                       0),
            0u)
      << html;
  EXPECT_NE(html.find("name='form[name]'"), std::string::npos);
  EXPECT_NE(html.find("value='Rose'"), std::string::npos);
  EXPECT_NE(html.find("name='form[picture]'"), std::string::npos);
  EXPECT_NE(html.find("<input name='_redirect' type='hidden' value='' x-model='redirect' />"),
            std::string::npos);
  // The empty-valued option comes first and selected, matching the hidden _redirect's empty value,
  // and Another carries the location the page was opened with, query included.
  EXPECT_NE(html.find("<option selected='selected' value=''>Show it</option>"
                      "<option value='/app/new-garden?form[name]=Rose'>Another</option>"),
            std::string::npos)
      << html;
  // With no invalidations neither the banner nor any alert list appears.
  EXPECT_EQ(html.find("There are errors in the form"), std::string::npos);
  EXPECT_EQ(html.find("role='alert'"), std::string::npos);
}

TEST(EntityFormSectionTest, InvalidationsShowTheBannerAndTheMessagesAtTheirField) {
  const auto s = entityFormSection<sections::new_garden::FormSection>();
  auto out = entityFormOut<maes::NewGardenMaeOut>(s, "/app/create-garden");
  // Two messages go to name and one to a field the form lacks. The test expects one banner, both
  // name messages in insertion order in a single alert list, and the stray message nowhere.
  entityFormInvalidate(*out.Response.FormBag, "name", "first");
  entityFormInvalidate(*out.Response.FormBag, "nowhere", "lost");
  entityFormInvalidate(*out.Response.FormBag, "name", "second");
  const std::string html = goc::Render(s.H(out));

  EXPECT_EQ(entityFormCount(html, "There are errors in the form"), 1u);
  EXPECT_NE(html.find("<ul aria-live='polite' class='text-red-700 pt-1 list-disc list-inside' "
                      "role='alert'><li>first</li><li>second</li></ul>"),
            std::string::npos)
      << html;
  EXPECT_EQ(html.find("lost"), std::string::npos);
}

TEST(EntityFormSectionTest, EditPagePostsToTheRequestedIdUnescaped) {
  const auto s = entityFormSection<sections::edit_garden::FormSection>();
  auto out = entityFormOut<maes::EditGardenMaeOut>(s, "/app/edit-garden?form[id]=12&x");
  // The requested id 12&x wins over the response form's 99 for both the action and the Another
  // link. Its ampersand appears only as the attribute escape &amp;, with no URL encoding.
  out.In->Request.Form.Id = "12&x";
  out.Response.Form.Id = "99";
  const std::string html = goc::Render(s.H(out));

  EXPECT_NE(html.find("action='/app/update-garden?form[id]=12&amp;x'"), std::string::npos) << html;
  EXPECT_NE(html.find("<option value='/app/edit-garden?form[id]=12&amp;x'>Another</option>"),
            std::string::npos);
  EXPECT_NE(html.find("name='form[id]'"), std::string::npos);
}

TEST(EntityFormSectionTest, PlantTaskStartDateStandsInAHiddenDivOnBothPages) {
  const auto created = entityFormSection<sections::new_plant_task::FormSection>();
  const auto edited = entityFormSection<sections::edit_plant_task::FormSection>();
  const std::string newHtml =
      goc::Render(created.H(entityFormOut<maes::NewPlantTaskMaeOut>(created, "/app/new-plant-task")));
  const std::string editHtml = goc::Render(
      edited.H(entityFormOut<maes::EditPlantTaskMaeOut>(edited, "/app/edit-plant-task")));
  for (const std::string& html : {newHtml, editHtml}) {
    const auto hidden = html.find("<div class='hidden'>");
    ASSERT_NE(hidden, std::string::npos) << html;
    // This holds when the first form[start_date] sits at or after the opening of the first hidden
    // div, so no earlier copy of the field is drawn.
    EXPECT_EQ(html.find("form[start_date]"), html.find("form[start_date]", hidden)) << html;
  }
}

TEST(EntityFormSectionTest, EmptyFieldListLeavesTheRedirectAndButtons) {
  const auto s = entityFormSection<sections::new_garden::FormSection>();
  auto out = entityFormOut<maes::NewGardenMaeOut>(s, "/app/new-garden");
  // With the fields cleared, the hidden _redirect becomes the form's first child and the name
  // field is gone.
  out.Response.FormFields.clear();
  const std::string html = goc::Render(s.H(out));
  EXPECT_NE(html.find("role='form'><input name='_redirect'"), std::string::npos) << html;
  EXPECT_EQ(html.find("form[name]"), std::string::npos);
}

TEST(EntityFormSectionTest, EditPageShownAgainWithoutFieldsDrawsThePostedForm) {
  // When the edit page is redrawn after a post with the field list cleared, the test still expects
  // the id, name and picture fields, filled from Response.Form.
  const auto s = entityFormSection<sections::edit_garden::FormSection>();
  auto out = entityFormOut<maes::EditGardenMaeOut>(s, "/app/update-garden?form[id]=3");
  out.Response.FormFields.clear();
  out.In->Request.Form.Id = "3";
  out.Response.Form.Id = "3";
  out.Response.Form.Name = "Tulips";
  const std::string html = goc::Render(s.H(out));
  EXPECT_NE(html.find("name='form[id]'"), std::string::npos) << html;
  EXPECT_NE(html.find("value='Tulips'"), std::string::npos);
  EXPECT_NE(html.find("name='form[picture]'"), std::string::npos);
}

TEST(EntityFormSectionTest, FormDataOfAnotherTypeRaises) {
  const auto s = entityFormSection<sections::new_garden::FormSection>();
  // field expects form data of the section's own form type inside the std::any; an int makes it
  // raise fault::Raised.
  EXPECT_THROW(s.field(std::any(42), {.Key = "name"}), fault::Raised);
}

}  // namespace
