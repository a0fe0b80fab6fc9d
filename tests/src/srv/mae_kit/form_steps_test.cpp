#include "src/srv/mae_kit/form_steps.hpp"

#include <gtest/gtest.h>

#include "src/dat/forms/form_key.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/form_validator/form_validator.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/validator/validator.hpp"
#include "src/srv/mae_kit/run.hpp"

namespace {

struct NoteForm {
  std::string Name;
  // The creation page's own value, unlike the reader's stand-in for a value it cannot read (0).
  double Weight = 0.25;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{forms::Key("name", "Name", &Self::Name),
                      forms::Key("weight", "Weight", &Self::Weight)};
  }
};

struct NoteIn {
  struct {
    NoteForm Form;
  } Request;
  in_context::InContext Context;
};

struct NoteField {
  std::string Key;
};

struct NoteOut {
  std::shared_ptr<NoteIn> In;
  struct {
    std::shared_ptr<form::FormBag> FormBag;
    NoteForm Form;
    std::vector<NoteField> FormFields;
  } Response;
  bool Success = false;
  const ctx::Context* Ctx = nullptr;
  out_extra::OutExtra Extra;
};

struct NotePresenter {
  std::vector<NoteField> Setup(const NoteForm&) const { return {{"name"}}; }
};

// A validator with a real check: the name is required.
struct RequiringValidator {
  validator::Validator V;
  std::pair<std::shared_ptr<form::FormBag>, fault::ErrorPtr> Validate(
      const ctx::Context& c, const NoteForm& f, form_validator::Found found) const {
    auto bag = V.MakeFormBag();
    bag->Invalidations = std::move(found);
    V.ValidateStringRequired(*bag, f.Name, "name");
    (void)c;
    if (V.IsValid(*bag)) return {bag, nullptr};
    return {bag, erro::NK("Invalid form", std::string(validator::kInvalidFormKind))};
  }
};

struct NoteSteps {
  maestro::Maestro M;
  NotePresenter P;
  RequiringValidator V;
  int Saved = 0;

  std::pair<std::shared_ptr<NoteOut>, fault::ErrorPtr> Act(
      const std::string& name, std::vector<in_context::UnreadableValue> unreadable = {},
      double weight = 0.25) {
    auto in = std::make_shared<NoteIn>();
    in->Request.Form.Name = name;
    in->Request.Form.Weight = weight;
    in->Context.UnreadableValues = std::move(unreadable);
    using S = maestro::Step<NoteIn, NoteOut>;
    return mae_kit::Run<NoteOut>(ctx::Background(), in,
                                 {S(mae_kit::Authorize<NoteIn, NoteOut>),
                                  S([this](const ctx::Context& c, NoteIn& i, NoteOut& o) {
                                    return mae_kit::ConfigureForm(c, i, o, P, M);
                                  }),
                                  S([this](const ctx::Context& c, NoteIn& i, NoteOut& o) {
                                    return mae_kit::ValidateForm(c, i, o, V, M);
                                  }),
                                  S([this](const ctx::Context&, NoteIn&, NoteOut&) {
                                    ++Saved;
                                    return maestro::StepAnswer{true, nullptr};
                                  })});
  }
};

TEST(FormStepsTest, ARefusedFormKeepsTheFormItsFieldsAndTheValidatorsBag) {
  NoteSteps steps;
  auto [out, err] = steps.Act("");
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(erro::As(err)->Kind, "validator.invalid_form");
  EXPECT_FALSE(out->Success);
  EXPECT_EQ(steps.Saved, 0);
  ASSERT_EQ(out->Response.FormFields.size(), 1u);
  ASSERT_EQ(out->Response.FormBag->Invalidations.size(), 1u);
  EXPECT_EQ(out->Response.FormBag->Invalidations[0]->Field, "name");
  EXPECT_EQ(out->Response.FormBag->Invalidations[0]->Message, "This string field is required");
  ASSERT_EQ(out->Extra.Messages.size(), 1u);
  EXPECT_EQ(out->Extra.Messages[0]->Title, "Cannot submit form");
  EXPECT_EQ(out->Extra.Messages[0]->Kind, "failure");
  EXPECT_EQ(out->Extra.Messages[0]->Body, "");
}

TEST(FormStepsTest, AnAcceptedFormGoesOnWithAnEmptyBagAndNoMessage) {
  NoteSteps steps;
  auto [out, err] = steps.Act("Rose");
  ASSERT_EQ(err, nullptr);
  EXPECT_TRUE(out->Success);
  EXPECT_EQ(out->Ctx, &ctx::Background());
  EXPECT_EQ(out->Response.Form.Name, "Rose");
  EXPECT_TRUE(out->Response.FormBag->Invalidations.empty());
  EXPECT_TRUE(out->Extra.Messages.empty());
  EXPECT_EQ(steps.Saved, 1);
}

// A value the binder could not read refuses the form as a failed check does: its error comes
// first in the bag, on the field posted under its key and told with that field's label; a key
// that no field posts keeps its own name.
TEST(FormStepsTest, UnreadablePostedValuesComeFirstInTheBagAndRefuseTheForm) {
  NoteSteps steps;
  auto [out, err] = steps.Act("", {{"form[weight]", "abc", "this is not a number"},
                                   {"form[crops][0][when]", "x", "this is not a date and time"}});
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(erro::As(err)->Kind, "validator.invalid_form");
  EXPECT_EQ(steps.Saved, 0);
  std::vector<std::string> bag;
  for (const auto& i : out->Response.FormBag->Invalidations)
    bag.push_back(i->Field + "|" + i->Message);
  EXPECT_EQ(bag, (std::vector<std::string>{
                     "weight|Weight: this is not a number",
                     "form[crops][0][when]|form[crops][0][when]: this is not a date and time",
                     "name|This string field is required"}));
  ASSERT_EQ(out->Extra.Messages.size(), 1u);
  EXPECT_EQ(out->Extra.Messages[0]->Title, "Cannot submit form");

  auto [named, namedErr] = steps.Act("Rose", {{"form[weight]", "", "this is not a number"}});
  ASSERT_NE(namedErr, nullptr);
  ASSERT_EQ(named->Response.FormBag->Invalidations.size(), 1u);
  EXPECT_EQ(steps.Saved, 0);
}

// A refused creation form comes back with the creation page's value in each field that could
// not be read, never the reader's stand-in, in the posted form and in the response's copy;
// every other field keeps what was posted, and a field that was read keeps its value too.
TEST(FormStepsTest, AnUnreadableFieldComesBackAsTheCreationPageShowsIt) {
  NoteSteps steps;
  auto [out, err] = steps.Act("Rose", {{"form[weight]", "abc", "this is not a number"}}, 0);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(out->In->Request.Form.Weight, 0.25);
  EXPECT_EQ(out->In->Request.Form.Name, "Rose");
  EXPECT_EQ(out->Response.Form.Weight, 0.25);
  EXPECT_EQ(out->Response.Form.Name, "Rose");

  auto [read, readErr] = steps.Act("", {}, 4.5);
  ASSERT_NE(readErr, nullptr);
  EXPECT_EQ(read->Response.Form.Weight, 4.5);
}

}  // namespace
