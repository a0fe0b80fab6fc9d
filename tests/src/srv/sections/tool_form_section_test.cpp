/*
 * Tests the form sections of the renew orders, events and planner tool pages. toolFormSection
 * wires a section with a shared kit and a fresh form presenter, as the entity form tests do.
 * toolFormOut builds an output whose form state lives under Response.FormScope, with an empty form
 * bag. The renew orders test fills the wizard's steps, lets the presenter's Setup derive the
 * fields from that form and adds one invalidation. The other test renders events and planner with
 * no fields at all.
 */
#include "src/srv/sections/tool_form_section.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"
#include "src/srv/sections/see_events/form_section.hpp"
#include "src/srv/sections/see_planner/form_section.hpp"
#include "src/srv/sections/see_renew_orders/form_section.hpp"

namespace {

template <class Section>
Section toolFormSection() {
  // Static per Section instantiation, so each tool form type builds its kit once.
  static const auto kit = std::make_shared<kit::Kit>(kit::Make());
  Section s;
  s.AppUrler = std::make_shared<urlers::AppUrler>();
  s.Kit = kit;
  s.FormPresenter = std::make_shared<typename std::decay_t<decltype(*s.FormPresenter)>>();
  s.FormPresenter->Kit = kit;
  s.FormPresenter->Presenter = std::make_shared<presenter::Presenter>();
  return s;
}

template <class Out>
Out toolFormOut(std::string location) {
  Out out;
  out.In = std::make_shared<typename decltype(out.In)::element_type>();
  out.In->Context.Location = std::move(location);
  // Tool outputs keep form, fields and bag inside FormScope. Only the bag is set here, so
  // FormFields starts empty.
  out.Response.FormScope.FormBag = std::make_shared<form::FormBag>();
  return out;
}

TEST(ToolFormSectionTest, RenewOrdersFormPostsToPerformWithTheWizardFields) {
  const auto s = toolFormSection<sections::see_renew_orders::FormSection>();
  auto out = toolFormOut<maes::SeeRenewOrdersMaeOut>("/app/see-renew-orders?form[step]=2");
  auto& form = out.Response.FormScope.Form;
  form.Step = "2";
  // Each step gets an object before Setup is handed the whole form.
  form.Step1 = std::make_shared<forms::Step1PerformRenewOrdersForm>();
  form.Step2 = std::make_shared<forms::Step2PerformRenewOrdersForm>();
  form.Step3 = std::make_shared<forms::Step3PerformRenewOrdersForm>();
  form.Step2->Address = "Main road";
  // Field names nest the step, so Step2's Address comes out as form[step2][address].
  out.Response.FormScope.FormFields = s.FormPresenter->Setup(form);
  out.Response.FormScope.FormBag->Invalidations.push_back(std::make_shared<form::Invalidation>(
      form::Invalidation{.Field = "step", .Message = "Step is required"}));
  const std::string html = goc::Render(s.H(out));

  EXPECT_NE(html.find("action='/app/perform-renew-orders'"), std::string::npos) << html;
  EXPECT_NE(html.find("name='form[step2][address]'"), std::string::npos) << html;
  EXPECT_NE(html.find("value='Main road'"), std::string::npos);
  EXPECT_NE(html.find("There are errors in the form"), std::string::npos);
  EXPECT_NE(html.find("<li>Step is required</li>"), std::string::npos);
  // As with entity forms, the Another option carries the page's location, query included.
  EXPECT_NE(html.find("<option value='/app/see-renew-orders?form[step]=2'>Another</option>"),
            std::string::npos);
}

TEST(ToolFormSectionTest, EventsAndPlannerFormsHaveNoFieldsAndNoTarget) {
  const std::string events =
      goc::Render(toolFormSection<sections::see_events::FormSection>().H(
          toolFormOut<maes::SeeEventsMaeOut>("/app/see-events")));
  const std::string planner =
      goc::Render(toolFormSection<sections::see_planner::FormSection>().H(
          toolFormOut<maes::SeePlannerMaeOut>("/app/see-planner")));
  for (const std::string& html : {events, planner}) {
    // With no fields, the hidden _redirect directly follows the form tag, and the action is empty.
    EXPECT_NE(html.find("<form action='' class='flex flex-col max-w-3xl space-y-4' "
                        "enctype='multipart/form-data' method='POST' role='form'><input "
                        "name='_redirect' type='hidden' value='' x-model='redirect' />"),
              std::string::npos)
        << html;
  }
  // The events form's Another option still points back at its own page.
  EXPECT_NE(events.find("value='/app/see-events'>Another"), std::string::npos);
}

}  // namespace
