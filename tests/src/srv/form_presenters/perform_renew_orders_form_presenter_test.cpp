/*
 * Tests the presenter for the three-step renew-orders form, whose fields nest. Steps hold child
 * fields, and the repeated groups crops and emails carry template fields that are copied once for
 * each item. GetFields gives the flat list with dotted keys, Setup builds the tree for one record
 * and numbers each copy through Indexes, and FieldByKey renders each top-level field with the path
 * and positions encoded in the posted names. The helpers build a record as the binders would,
 * print a field tree, and collect the posted names from rendered HTML.
 */
#include "src/srv/form_presenters/perform_renew_orders_form_presenter.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "ornavo/goc/render.hpp"
#include "src/lib/error/error.hpp"

namespace {

form_presenters::PerformRenewOrdersFormPresenter renewOrdersPresenter() {
  // One kit is built on the first call and shared by every presenter these tests create.
  static const auto kit = std::make_shared<kit::Kit>(kit::Make());
  return {.Kit = kit, .Presenter = std::make_shared<presenter::Presenter>()};
}

// What the binders make: all three steps, with the given lines.
forms::PerformRenewOrdersForm renewOrdersForm(
    std::vector<std::pair<std::string, std::int64_t>> crops, std::vector<std::string> emails) {
  // All three steps are allocated here. A default-constructed record leaves them null, and the
  // case at 239 tests that separately.
  forms::PerformRenewOrdersForm form;
  form.Step1 = std::make_shared<forms::Step1PerformRenewOrdersForm>();
  form.Step2 = std::make_shared<forms::Step2PerformRenewOrdersForm>();
  form.Step3 = std::make_shared<forms::Step3PerformRenewOrdersForm>();
  // Each pair becomes one crop line, in order, holding the plant id and then the quantity.
  for (auto& [plant, quantity] : crops) {
    form.Step1->Crops.push_back(std::make_shared<forms::CropStep1PerformRenewOrdersForm>(
        forms::CropStep1PerformRenewOrdersForm{plant, quantity}));
  }
  for (auto& email : emails) {
    form.Step3->Emails.push_back(std::make_shared<forms::EmailStep3PerformRenewOrdersForm>(
        forms::EmailStep3PerformRenewOrdersForm{email}));
  }
  return form;
}

// Keys with their indexes, children in parentheses.
std::string renewOrdersTree(const presenter::FormFields& fields) {
  std::string out;
  for (const auto& f : fields) {
    if (!out.empty()) out += ' ';
    out += f->Key;
    // Each entry in Indexes is printed in its own brackets, so the first crop's plant field prints
    // as "step1.crops.plant_id[0]".
    for (auto i : f->Indexes) out += "[" + std::to_string(i) + "]";
    // The function recurses into Children, so nested groups come out as nested parentheses.
    if (!f->Children.empty()) out += "(" + renewOrdersTree(f->Children) + ")";
  }
  return out;
}

// The posted names of the inputs in a rendered tree, in order.
std::vector<std::string> renewOrdersNames(const std::string& html) {
  std::vector<std::string> names;
  // The leading space matches only a name attribute. The search resumes at at + 1 to move past the
  // current match.
  for (std::size_t at = html.find(" name='"); at != std::string::npos;
       at = html.find(" name='", at + 1)) {
    // 7 is the length of " name='", so start points at the first character of the value, and the
    // value runs to the next quote.
    const std::size_t start = at + 7;
    names.push_back(html.substr(start, html.find('\'', start) - start));
  }
  return names;
}

}  // namespace

TEST(PerformRenewOrdersFormPresenter, GetFieldsIsTheFlatListWithItsTemplates) {
  const auto fields = renewOrdersPresenter().GetFields();
  std::string text;
  // Template fields are marked with "*". In the flat list the top-level fields come first, then
  // each step's children, and each group's templates follow the group itself.
  for (const auto& f : fields) text += f->Key + ":" + f->Label + (f->Template ? "*" : "") + " ";
  EXPECT_EQ(text,
            "confirm:Confirm step:Step step1:Step1 step2:Step2 step3:Step3 step1.grouped:Grouped "
            "step1.crops:Crops step1.crops.plant_id:Plant* step1.crops.quantity:Quantity* "
            "step2.address:Address step2.country:Country step3.emails:Emails "
            "step3.emails.email:Email* ");
}

// With no lines, each group has no children. With two crops, the templates are copied once per
// item in item order, so the fields come out as plant_id[0], quantity[0], plant_id[1],
// quantity[1]. A record with null steps gives the same tree as one with empty lists.
TEST(PerformRenewOrdersFormPresenter, SetupCopiesTheTemplatesPerItem) {
  const auto p = renewOrdersPresenter();
  const std::vector<std::pair<forms::PerformRenewOrdersForm, std::string>> cases = {
      {renewOrdersForm({}, {}),
       "confirm step step1(step1.grouped step1.crops) step2(step2.address step2.country) "
       "step3(step3.emails)"},
      {renewOrdersForm({{"4", 1}, {"9", 0}}, {"a@b.c"}),
       "confirm step step1(step1.grouped step1.crops(step1.crops.plant_id[0] "
       "step1.crops.quantity[0] step1.crops.plant_id[1] step1.crops.quantity[1])) "
       "step2(step2.address step2.country) step3(step3.emails(step3.emails.email[0]))"},
      // A record no binder has filled has no steps: no lines.
      {forms::PerformRenewOrdersForm{},
       "confirm step step1(step1.grouped step1.crops) step2(step2.address step2.country) "
       "step3(step3.emails)"},
  };
  for (const auto& [form, want] : cases) EXPECT_EQ(renewOrdersTree(p.Setup(form)), want);
}

TEST(PerformRenewOrdersFormPresenter, DrawsTheTreeWithPositionsInTheNames) {
  const auto p = renewOrdersPresenter();
  auto form = renewOrdersForm({{"4", 3}, {"9", 0}}, {"a@b.c"});
  form.Step1->Grouped = true;
  form.Step2->Address = "1 Road";
  std::string html;
  // Only the top-level fields from Setup are passed to FieldByKey, so every nested input must come
  // out of drawing its parent.
  for (const auto& f : p.Setup(form)) html += goc::RenderRoot(p.FieldByKey(form, *f));
  // A dotted key path turns into bracketed segments, with the item's index placed after its group.
  // The steps and groups themselves post no input of their own.
  EXPECT_EQ(renewOrdersNames(html),
            (std::vector<std::string>{
                "form[confirm]", "form[step]", "form[step1][grouped]",
                "form[step1][crops][0][plant_id]", "form[step1][crops][0][quantity]",
                "form[step1][crops][1][plant_id]", "form[step1][crops][1][quantity]",
                "form[step2][address]", "form[step2][country]", "form[step3][emails][0][email]"}));
  // The plant id renders as a text input and the quantity as a number input, and each carries its
  // value from the record.
  for (const std::string part :
       {"name='form[step1][crops][0][plant_id]' role='textbox' type='text' value='4'",
        "name='form[step1][crops][1][quantity]' type='number' value='0'", "value='1 Road'",
        "value='a@b.c'", ">Plant</label>", ">Quantity</label>",
        "<div class='flex flex-col space-y-2'>"}) {
    EXPECT_NE(html.find(part), std::string::npos) << part << " in " << html;
  }
  // The step and group labels are never drawn, but the item fields keep theirs, as the Plant and
  // Quantity checks above show.
  EXPECT_EQ(html.find("Step1"), std::string::npos);
  EXPECT_EQ(html.find("Crops"), std::string::npos);
}

TEST(PerformRenewOrdersFormPresenter, UnknownKeysRaise) {
  const auto p = renewOrdersPresenter();
  // Keys outside the flat list raise. "Confirm" fails because matching is case-sensitive, and
  // "step1.crops.plant" fails because it is only the start of a listed key.
  for (const std::string key : {"step4", "Confirm", "step1.crops.plant"}) {
    try {
      p.FieldByKey(renewOrdersForm({}, {}), presenter::FormField{.Key = key});
      ADD_FAILURE() << key;
    } catch (const fault::Raised& r) {
      const auto err = erro::As(r.Err());
      ASSERT_NE(err, nullptr);
      EXPECT_EQ(err->Text, "Invalid form field");
      // The error carries exactly one key-value triple, which names the rejected key.
      EXPECT_EQ(err->Kvts, (std::vector<erro::KVT>{{"key", key, {}}}));
    }
  }
}
