/*
 * Tests the single-value input atoms. Each builder turns a name and a typed value into one input
 * element; every expected string lists attributes in name order with values HTML-escaped. The
 * decimal input prints fixed-point text rounded from the exact binary value. The datetime input
 * prints an instant's wall-clock time in its own zone. The boolean input writes its attributes
 * into a caller-owned map and throws when that map is null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ornavo/kit.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"
#include "base/tempo/instant.hpp"

namespace {

using namespace components::atoms::inputs;
using goc::Render;

// One row: a label for failure output, the built node, and the exact markup it must render to.
struct Case {
  const char* what;
  goc::HTML node;
  std::string want;
};

TEST(SingleInputs, RenderExactly) {
  const auto in = ornavo::New().Atoms.Inputs;
  // The bordered box classes shared by most rows. The hidden, JSON, file and checkbox inputs carry
  // other classes or none, as their rows show.
  const std::string box = "class='border border-scale-3 px-3 py-2 rounded-md' ";
  // The rows cover ' and < and > in values, the int64 minimum printed in full, the decimal's
  // default giving 3.00, the file input wrapping its name as file[...], and checked appearing only
  // when the boolean is true.
  const Case cases[] = {
      {"text", in.TextInput->TextInput("form[name]", "Rose"),
       "<input " + box + "name='form[name]' role='textbox' type='text' value='Rose' />"},
      {"text escaped", in.TextInput->TextInput("n", "O'Hara <b>"),
       "<input " + box + "name='n' role='textbox' type='text' value='O&#39;Hara &lt;b&gt;' />"},
      {"text empty", in.TextInput->H(TextInputMod{}),
       "<input " + box + "name='' role='textbox' type='text' value='' />"},
      {"integer", in.IntegerInput->IntegerInput("form[size]", -7),
       "<input " + box + "name='form[size]' type='number' value='-7' />"},
      {"integer min", in.IntegerInput->IntegerInput("i", std::numeric_limits<std::int64_t>::min()),
       "<input " + box + "name='i' type='number' value='-9223372036854775808' />"},
      {"decimal", in.DecimalInput->DecimalInput("form[harvested]", 3),
       "<input " + box + "name='form[harvested]' step='any' type='number' value='3.00' />"},
      {"datetime", in.DatetimeInput->DatetimeInput("form[start_date]", "2024-03-01T14:30:00"),
       "<input " + box +
           "name='form[start_date]' type='datetime-local' "
           "value='2024-03-01T14:30:00' />"},
      {"hidden", in.HiddenInput->HiddenInput("form[id]", ""),
       "<input hidden='hidden' name='form[id]' type='hidden' value='' />"},
      {"json", in.JsonInput->JsonInput("form[data]", R"({"a":1})"),
       "<input class='border border-scale-3 px-3 py-2' name='form[data]' type='text' "
       "value='{&#34;a&#34;:1}' />"},
      {"file", in.FileInput->FileInput("picture"), "<input name='file[picture]' type='file' />"},
      {"boolean off", in.BooleanInput->BooleanInput("all", false),
       "<input class='h-4 w-4 rounded border-scale-3 text-selection' name='all' role='checkbox' "
       "type='checkbox' value='true' />"},
      {"boolean on", in.BooleanInput->BooleanInput("form[active]", true),
       "<input checked='checked' class='h-4 w-4 rounded border-scale-3 text-selection' "
       "name='form[active]' role='checkbox' type='checkbox' value='true' />"},
  };
  // Comparing whole strings pins attribute order, escaping and the self-closing form together.
  for (const auto& c : cases) EXPECT_EQ(Render(c.node), c.want) << c.what;
}

TEST(DecimalInput, FixedNotationCorrectlyRounded) {
  const auto decimal = ornavo::New().Atoms.Inputs.DecimalInput;
  const double inf = std::numeric_limits<double>::infinity();
  // Rounding works on the stored binary value. 2.675 and -1.005 sit just below their decimal
  // halves, giving 2.67 and -1.00. 0.125, 0.375, 0.5 and 1.5 are exact ties and go to the even
  // digit: 0.12, 0.38, 0, 2. -0.0 keeps its sign, 1e21 prints every digit, and a negative
  // precision gives the shortest form, 0.1.
  const struct {
    double value;
    std::int64_t precision;
    std::string want;
  } cases[] = {
      {3, 2, "3.00"},       {12.5, 2, "12.50"}, {1234.5, 2, "1234.50"},
      {2.675, 2, "2.67"},   {0.125, 2, "0.12"}, {0.375, 2, "0.38"},
      {-1.005, 2, "-1.00"}, {-0.0, 2, "-0.00"}, {3, 0, "3"},
      {0.5, 0, "0"},        {1.5, 0, "2"},      {1e21, 1, "1000000000000000000000.0"},
      {0.1, -1, "0.1"},     {NAN, 2, "NaN"},    {inf, 2, "+Inf"},
      {-inf, 0, "-Inf"},
  };
  for (const auto& c : cases) {
    // DecimalInputMod takes name, value and precision in that order.
    auto node = decimal->H(DecimalInputMod{"d", c.value, c.precision});
    EXPECT_EQ(Render(node),
              "<input class='border border-scale-3 px-3 py-2 rounded-md' name='d' "
              "step='any' type='number' value='" +
                  c.want + "' />")
        << c.value << " @" << c.precision;
  }
}

TEST(DecimalInput, PrecisionBeyondTheExactDigitsPadsWithZeros) {
  const auto decimal = ornavo::New().Atoms.Inputs.DecimalInput;
  // A precision of 2000 is honoured in full: 0.5 followed by 1999 zeros, since the exact value has
  // only one fractional digit.
  std::string text = Render(decimal->H(DecimalInputMod{"d", 0.5, 2000}));
  EXPECT_NE(text.find("value='0.5" + std::string(1999, '0') + "'"), std::string::npos);
  // A precision of 2^40 raises a KitPanic instead of producing text.
  EXPECT_THROW(decimal->H(DecimalInputMod{"d", 1, std::int64_t{1} << 40}), goc::KitPanic);
}

TEST(DatetimeInput, InstantInItsOwnZone) {
  const auto datetime = ornavo::New().Atoms.Inputs.DatetimeInput;
  // Extracts the text between value=' and the next quote; p + 7 skips the seven characters of
  // value='.
  const auto at = [](const goc::HTML& n) {
    std::string r = Render(n);
    auto p = r.find("value='");
    return r.substr(p + 7, r.find('\'', p + 7) - p - 7);
  };
  // A default-constructed Instant prints as year 1, January 1, midnight.
  EXPECT_EQ(at(datetime->DatetimeInput("d", tempo::Instant{})), "0001-01-01T00:00:00");
  // Built from civil fields with a trailing 3600, the instant prints those same civil fields. The
  // 500,000,000 nanoseconds are dropped, not rounded up to 10 seconds.
  EXPECT_EQ(at(datetime->DatetimeInput(
                "d", tempo::Instant::FromCivil(2024, 3, 1, 14, 30, 9, 500'000'000, 3600))),
            "2024-03-01T14:30:09");
  // 23:30 UTC is already the next day two hours east.
  EXPECT_EQ(
      at(datetime->DatetimeInput("d", tempo::Instant::FromCivil(2024, 12, 31, 23, 30).In(7200))),
      "2025-01-01T01:30:00");
}

TEST(BooleanInput, WritesIntoTheCallersMap) {
  const auto boolean = ornavo::New().Atoms.Inputs.BooleanInput;
  // The caller's map is changed in place. Its class and name are overwritten, but with value false
  // its checked='no' survives, and data-id stays. Its type radio does not survive: the output has
  // type checkbox.
  auto attr = std::make_shared<goc::Attr>(
      goc::Attr{{"data-id", "4"}, {"class", "mine"}, {"checked", "no"}, {"type", "radio"}});
  goc::HTML node = boolean->BooleanInputWithAttr("id_1", false, attr);
  EXPECT_EQ(Render(node),
            "<input checked='no' class='h-4 w-4 rounded border-scale-3 text-selection' "
            "data-id='4' name='id_1' role='checkbox' type='checkbox' value='true' />");
  EXPECT_EQ(*attr->Find("class"), "h-4 w-4 rounded border-scale-3 text-selection");
  EXPECT_EQ(*attr->Find("name"), "id_1");
  // A second call with true on the same map sets checked to "checked", which shows the map is
  // shared with the caller.
  boolean->BooleanInputWithAttr("id_1", true, attr);
  EXPECT_EQ(*attr->Find("checked"), "checked");
}

TEST(BooleanInput, MissingMapRaises) {
  const auto boolean = ornavo::New().Atoms.Inputs.BooleanInput;
  // A null map raises through both H and BooleanInputWithAttr.
  EXPECT_THROW(boolean->H(BooleanInputMod{"x", true, nullptr}), goc::KitPanic);
  EXPECT_THROW(boolean->BooleanInputWithAttr("x", false, nullptr), goc::KitPanic);
}

}  // namespace
