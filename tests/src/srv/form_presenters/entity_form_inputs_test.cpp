/*
 * Checks that form_presenters::DrawFormInput picks the input to draw from the form key. Dates get
 * datetime-local, decimals get a number with two decimals and booleans a checkbox. Raw JSON and
 * plain strings get a text field, ids get an autocomplete over the matching list, and a picture
 * gets a text reference plus an upload field. formInput renders one input to HTML with a kit built
 * once.
 */
#include "src/srv/form_presenters/entity_form_inputs.hpp"

#include <gtest/gtest.h>

#include "ornavo/goc/render.hpp"

namespace {

const kit::Kit& formInputsKit() {
  // The static kit is made on first use and shared by every case.
  static const kit::Kit kit = kit::Make();
  return kit;
}

std::string formInput(std::string_view key, std::string_view label, const auto& value) {
  return goc::RenderRoot(form_presenters::DrawFormInput(formInputsKit(), key, label, value));
}

}  // namespace

TEST(EntityFormInputs, EachKeyDrawsItsInputWithTheFormsValue) {
  // 14:30:59 and 987,000,000 nanoseconds at an offset of 2 × 3600 = 7200 seconds, that is UTC+2.
  const auto noon = tempo::Instant::FromCivil(2024, 3, 1, 14, 30, 59, 987'000'000, 2 * 3600);
  struct Case {
    std::string html;
    std::vector<std::string> parts;
    std::vector<std::string> absent = {};
  };
  // Quotes inside attribute values come out escaped, as &#34; for double quotes and &#39; for
  // single quotes, as the JSON and autocomplete cases show.
  const std::vector<Case> cases = {
      {formInput("start_date", "Start Date", tempo::Instant{}),
       {"type='datetime-local'", "name='form[start_date]'", "value='0001-01-01T00:00:00'"}},
      // In the value's own zone, the fraction dropped.
      {formInput("planted_at", "Planted At", noon),
       {"name='form[planted_at]'", "value='2024-03-01T14:30:59'", ">Planted At</label>"}},
      {formInput("harvested", "Harvested", 2.5), {"step='any'", "value='2.50'"}},
      {formInput("harvested", "Harvested", 0.0), {"value='0.00'"}},
      {formInput("size", "Size", std::int64_t{0}), {"type='number'", "value='0'"}},
      {formInput("perennial", "Perennial", false),
       {"type='checkbox'", "name='form[perennial]'", "value='true'"},
       {"checked"}},
      {formInput("send_email", "Send Email", true), {"checked='checked'"}},
      {formInput("data", "Data", jsoner::RawJson{}), {"name='form[data]'", "value=''"}},
      {formInput("data", "Data", jsoner::RawJson{R"({"a": [1]})"}), {"value='{&#34;a&#34;: [1]}'"}},
      {formInput("plant_id", "Plant", std::string()),
       {"name='form[plant_id]'", "&#39;plants&#39;", ">Plant</label>"}},
      {formInput("garden_id", "Garden", std::string("7")), {"&#39;gardens&#39;", "&#39;7&#39;"}},
      {formInput("plantation_id", "Plantation", std::string()), {"&#39;plantations&#39;"}},
      {formInput("description", "Description", std::string("Dig")),
       {"type='text'", "name='form[description]'", "value='Dig'"}},
  };
  // Each case lists substrings that must appear, and for the unchecked box it lists "checked" as
  // one that must not.
  for (const auto& c : cases) {
    for (const auto& part : c.parts)
      EXPECT_NE(c.html.find(part), std::string::npos) << part << " in " << c.html;
    for (const auto& part : c.absent)
      EXPECT_EQ(c.html.find(part), std::string::npos) << part << " in " << c.html;
  }
}

TEST(EntityFormInputs, PictureIsOneLabelledFieldWithTheReferenceBeforeTheUpload) {
  const std::string html = formInput("picture", "Picture", std::string("a/b.png"));
  const auto text = html.find("name='form[picture]'");
  const auto file = html.find("name='file[picture]'");
  ASSERT_NE(text, std::string::npos) << html;
  ASSERT_NE(file, std::string::npos) << html;
  // The reference field form[picture] must come before the upload field file[picture].
  EXPECT_LT(text, file);
  EXPECT_NE(html.find("value='a/b.png'"), std::string::npos) << html;
  // find and rfind agree only when "<label" occurs at most once.
  EXPECT_EQ(html.find("<label"), html.rfind("<label")) << html;
}
