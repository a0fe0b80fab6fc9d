#include "src/srv/form_validators/unreadable_values.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/tempo/instant.hpp"
#include "src/dat/forms/form_key.hpp"
#include "src/lib/jsoner/raw_json.hpp"

namespace {

// A form with a field of every type a form reader gives.
struct EveryTypeForm {
  std::string Name;
  tempo::Instant When;
  double Weight = 0;
  std::int64_t Count = 0;
  bool Done = false;
  jsoner::RawJson Data;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{
        forms::Key("name", "Name", &Self::Name),       forms::Key("when", "When", &Self::When),
        forms::Key("weight", "Weight", &Self::Weight), forms::Key("count", "Count", &Self::Count),
        forms::Key("done", "Done", &Self::Done),       forms::Key("data", "Data", &Self::Data)};
  }
};

EveryTypeForm standIns() {
  return {"typed", tempo::Instant(), 0, 0, false, jsoner::RawJson{"{}"}};
}

EveryTypeForm before() {
  return {"stored", tempo::Instant::FromCivil(2024, 5, 1, 10, 30),
          5,        7,
          true,     jsoner::RawJson{R"({"a":1})"}};
}

// Whatever the type of the field, one whose posted value could not be read takes the value it
// held before the post; every field that was read keeps what was posted.
TEST(UnreadableValuesTest, EachUnreadableFieldOfAnyTypeTakesBackItsValueFromBeforeThePost) {
  struct Case {
    const char* key;
    bool (*restored)(const EveryTypeForm&);
  };
  const Case cases[] = {
      {"form[name]", [](const EveryTypeForm& f) { return f.Name == "stored"; }},
      {"form[when]", [](const EveryTypeForm& f) { return f.When == before().When; }},
      {"form[weight]", [](const EveryTypeForm& f) { return f.Weight == 5; }},
      {"form[count]", [](const EveryTypeForm& f) { return f.Count == 7; }},
      {"form[done]", [](const EveryTypeForm& f) { return f.Done; }},
      {"form[data]", [](const EveryTypeForm& f) { return f.Data.Text == R"({"a":1})"; }},
  };
  for (const Case& k : cases) {
    in_context::InContext ic;
    ic.UnreadableValues.push_back({k.key, "x", "this is not a number"});
    EveryTypeForm form = standIns();
    form_validators::RestoreUnreadable(form, before(), ic);
    EXPECT_TRUE(k.restored(form)) << k.key;
    // Every other field kept what was posted.
    for (const Case& other : cases) {
      if (&other == &k) continue;
      EXPECT_FALSE(other.restored(form)) << k.key << " / " << other.key;
    }
  }
}

// A key that names no field of the form (a member of a repeated group, a bare key) and a form
// with nothing unread are left as posted.
TEST(UnreadableValuesTest, KeysOfNoFieldAndReadFormsChangeNothing) {
  for (const char* key : {"weight", "form[weights]", "form[crops][0][weight]", "Form[weight]"}) {
    in_context::InContext ic;
    ic.UnreadableValues.push_back({key, "x", "this is not a number"});
    EveryTypeForm form = standIns();
    form_validators::RestoreUnreadable(form, before(), ic);
    EXPECT_EQ(form.Weight, 0) << key;
    EXPECT_EQ(form.Name, "typed") << key;
  }
  in_context::InContext none;
  EveryTypeForm form = standIns();
  form_validators::RestoreUnreadable(form, before(), none);
  EXPECT_EQ(form.Name, "typed");
  EXPECT_TRUE(form.When.IsZero());
}

}  // namespace
