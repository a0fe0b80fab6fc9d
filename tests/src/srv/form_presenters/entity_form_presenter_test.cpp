/*
 * Checks the entity form presenters for every model, in both their create and update variants. It
 * covers the field list each one returns, that each call builds new field objects, how FieldByKey
 * renders a single field into HTML, and that it raises for a key outside the list. The helpers
 * build a presenter on one shared kit, flatten a field list into "key:Label" text, render one
 * field by key, and turn a raised fault into "text key=value" so it can be compared as a plain
 * string.
 */
#include "src/srv/form_presenters/entity_form_presenter.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "ornavo/goc/render.hpp"
#include "src/srv/form_presenters/create_garden_form_presenter.hpp"
#include "src/srv/form_presenters/create_garden_task_form_presenter.hpp"
#include "src/srv/form_presenters/create_plant_form_presenter.hpp"
#include "src/srv/form_presenters/create_plant_task_form_presenter.hpp"
#include "src/srv/form_presenters/create_plantation_form_presenter.hpp"
#include "src/srv/form_presenters/create_seed_program_form_presenter.hpp"
#include "src/srv/form_presenters/create_user_form_presenter.hpp"
#include "src/srv/form_presenters/update_garden_form_presenter.hpp"
#include "src/srv/form_presenters/update_garden_task_form_presenter.hpp"
#include "src/srv/form_presenters/update_plant_form_presenter.hpp"
#include "src/srv/form_presenters/update_plant_task_form_presenter.hpp"
#include "src/srv/form_presenters/update_plantation_form_presenter.hpp"
#include "src/srv/form_presenters/update_seed_program_form_presenter.hpp"
#include "src/srv/form_presenters/update_user_form_presenter.hpp"

namespace {

// The kit is a function-local static, so it is made once for each presenter type P and shared by
// every presenter of that type, while each call gets a new Presenter.
template <typename P>
P entityFormPresenter() {
  static const auto kit = std::make_shared<kit::Kit>(kit::Make());
  return P{.Kit = kit, .Presenter = std::make_shared<presenter::Presenter>()};
}

// "key:Label" per field, "(hidden)" added for hidden ones.
std::string entityFormFieldsText(const presenter::FormFields& fields) {
  std::string out;
  for (const auto& f : fields) {
    if (!out.empty()) out += ", ";
    // For example, a hidden start_date field labelled "Start Date" comes out as "start_date:Start
    // Date(hidden)".
    out += f->Key + ":" + f->Label + (f->Hidden ? "(hidden)" : "");
    // Besides building the text, this checks that every field it is given has no value, data,
    // indexes, children or template flag, so the lists from GetFields and Setup are flat and
    // empty.
    EXPECT_TRUE(f->Value.IsNull() && f->Data.IsNull() && f->Indexes.empty() &&
                f->Children.empty() && !f->Template);
  }
  return out;
}

// FieldByKey receives a bare FormField holding only the key and an optional label, and RenderRoot
// turns the result into a string. The label defaults to empty, and the test at 142 shows that a
// label passed here is not what gets drawn.
template <typename P>
std::string entityFormDraw(const P& p, const auto& form, const std::string& key,
                           const std::string& label = "") {
  return goc::RenderRoot(p.FieldByKey(form, presenter::FormField{.Key = key, .Label = label}));
}

// Draws the key against an empty FormRecord. A raised fault whose error has exactly one key-value
// pair becomes "Text key=Value", such as "Invalid form field key=id". Any other raised fault falls
// back to what(), and "no raise" is returned when nothing is thrown, so a missing raise still
// fails the comparison. Exceptions that are not fault::Raised are not caught.
template <typename P>
std::string entityFormRaised(const std::string& key) {
  const P p = entityFormPresenter<P>();
  try {
    entityFormDraw(p, typename P::FormRecord{}, key);
  } catch (const fault::Raised& r) {
    const auto err = erro::As(r.Err());
    if (err && err->Kvts.size() == 1)
      return err->Text + " " + err->Kvts[0].Key + "=" + err->Kvts[0].Value;
    return r.what();
  }
  return "no raise";
}

}  // namespace

// The expected strings fix the order of the fields. Each update form starts with id:Id and then
// lists the same fields as its create form, except that only the create plant task form has
// send_email. start_date is hidden in both plant task forms.
TEST(EntityFormPresenterFields, EveryFormsKeysLabelsAndFlagsInOrder) {
  using namespace form_presenters;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {entityFormFieldsText(entityFormPresenter<CreateGardenFormPresenter>().GetFields()),
       "name:Name, picture:Picture"},
      {entityFormFieldsText(entityFormPresenter<UpdateGardenFormPresenter>().GetFields()),
       "id:Id, name:Name, picture:Picture"},
      {entityFormFieldsText(entityFormPresenter<CreateGardenTaskFormPresenter>().GetFields()),
       "description:Description, name:Name, start_date:Start Date, garden_id:Garden, "
       "plantation_id:Plantation"},
      {entityFormFieldsText(entityFormPresenter<UpdateGardenTaskFormPresenter>().GetFields()),
       "id:Id, description:Description, name:Name, start_date:Start Date, garden_id:Garden, "
       "plantation_id:Plantation"},
      {entityFormFieldsText(entityFormPresenter<CreatePlantFormPresenter>().GetFields()),
       "data:Data, description:Description, exposition:Exposition, harvested:Harvested, "
       "name:Name, perennial:Perennial, reference:Reference, size:Size"},
      {entityFormFieldsText(entityFormPresenter<UpdatePlantFormPresenter>().GetFields()),
       "id:Id, data:Data, description:Description, exposition:Exposition, "
       "harvested:Harvested, name:Name, perennial:Perennial, reference:Reference, size:Size"},
      {entityFormFieldsText(entityFormPresenter<CreatePlantTaskFormPresenter>().GetFields()),
       "description:Description, name:Name, start_date:Start Date(hidden), plant_id:Plant, "
       "send_email:Send Email"},
      {entityFormFieldsText(entityFormPresenter<UpdatePlantTaskFormPresenter>().GetFields()),
       "id:Id, description:Description, name:Name, start_date:Start Date(hidden), "
       "plant_id:Plant"},
      {entityFormFieldsText(entityFormPresenter<CreatePlantationFormPresenter>().GetFields()),
       "name:Name, planted_at:Planted At, plant_id:Plant, garden_id:Garden"},
      {entityFormFieldsText(entityFormPresenter<UpdatePlantationFormPresenter>().GetFields()),
       "id:Id, name:Name, planted_at:Planted At, plant_id:Plant, garden_id:Garden"},
      {entityFormFieldsText(entityFormPresenter<CreateSeedProgramFormPresenter>().GetFields()),
       "contact:Contact, description:Description, name:Name, plant_id:Plant"},
      {entityFormFieldsText(entityFormPresenter<UpdateSeedProgramFormPresenter>().GetFields()),
       "id:Id, contact:Contact, description:Description, name:Name, plant_id:Plant"},
      {entityFormFieldsText(entityFormPresenter<CreateUserFormPresenter>().GetFields()),
       "name:Name"},
      {entityFormFieldsText(entityFormPresenter<UpdateUserFormPresenter>().GetFields()),
       "id:Id, name:Name"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// Changing the label on the first list must not reach the second, so GetFields returns new
// FormField objects on each call. The Setup comparison shows that a filled record yields the same
// fields as an empty one, because Setup copies no values into them.
TEST(EntityFormPresenterFields, FreshListsWhateverTheForm) {
  const auto p = entityFormPresenter<form_presenters::UpdatePlantTaskFormPresenter>();
  auto first = p.GetFields();
  const auto second = p.GetFields();
  first[0]->Label = "changed";
  EXPECT_EQ(second[0]->Label, "Id");
  EXPECT_EQ(entityFormFieldsText(p.Setup(forms::UpdatePlantTaskForm{.Id = "9", .Name = "x"})),
            entityFormFieldsText(p.Setup({})));
}

// Every listed key must render an input posted as form[key]. Every key but id must also render its
// label inside a label element. id is left out of the label check because it is drawn as a bare
// hidden input (see 136).
TEST(EntityFormPresenterFieldByKey, EveryListedKeyDrawsItsPostedInput) {
  // The generic lambda accepts any presenter, and decay_t recovers the presenter's type so its
  // FormRecord can be built.
  const auto check = [](const auto& p) {
    for (const auto& f : p.GetFields()) {
      const std::string html =
          entityFormDraw(p, typename std::decay_t<decltype(p)>::FormRecord{}, f->Key);
      EXPECT_NE(html.find("name='form[" + f->Key + "]'"), std::string::npos) << html;
      if (f->Key != "id") {
        EXPECT_NE(html.find(">" + f->Label + "</label>"), std::string::npos) << html;
      }
    }
  };
  using namespace form_presenters;
  check(entityFormPresenter<UpdateGardenFormPresenter>());
  check(entityFormPresenter<UpdateGardenTaskFormPresenter>());
  check(entityFormPresenter<UpdatePlantFormPresenter>());
  check(entityFormPresenter<CreatePlantTaskFormPresenter>());
  check(entityFormPresenter<UpdatePlantationFormPresenter>());
  check(entityFormPresenter<UpdateSeedProgramFormPresenter>());
}

TEST(EntityFormPresenterFieldByKey, IdIsOneBareHiddenInput) {
  const auto p = entityFormPresenter<form_presenters::UpdateGardenTaskFormPresenter>();
  // The whole markup is compared: no label and no wrapper, with the value taken from the record's
  // Id.
  EXPECT_EQ(entityFormDraw(p, forms::UpdateGardenTaskForm{.Id = "42"}, "id", "Id"),
            "<input hidden='hidden' name='form[id]' type='hidden' value='42' />");
}

TEST(EntityFormPresenterFieldByKey, TheLabelIsTheKeysOwnAndValuesComeFromTheForm) {
  const auto p = entityFormPresenter<form_presenters::UpdateUserFormPresenter>();
  // The label "Other" is passed in, but the drawing must use the presenter's own "Name" label and
  // the value must come from the record.
  const std::string html = entityFormDraw(p, forms::UpdateUserForm{.Name = "Bob"}, "name", "Other");
  EXPECT_NE(html.find(">Name</label>"), std::string::npos) << html;
  EXPECT_EQ(html.find("Other"), std::string::npos) << html;
  EXPECT_NE(html.find("value='Bob'"), std::string::npos) << html;
}

// A key the presenter does not list raises: id on a create form, and send_email on the update
// plant task form, which lacks it. Matching is case-sensitive, so "Name" fails, and an empty key
// raises with nothing after the "=".
TEST(EntityFormPresenterFieldByKey, KeysOutsideTheListRaise) {
  using namespace form_presenters;
  EXPECT_EQ(entityFormRaised<CreateGardenFormPresenter>("id"), "Invalid form field key=id");
  EXPECT_EQ(entityFormRaised<UpdatePlantTaskFormPresenter>("send_email"),
            "Invalid form field key=send_email");
  EXPECT_EQ(entityFormRaised<CreateUserFormPresenter>("Name"), "Invalid form field key=Name");
  EXPECT_EQ(entityFormRaised<UpdateUserFormPresenter>(""), "Invalid form field key=");
}
