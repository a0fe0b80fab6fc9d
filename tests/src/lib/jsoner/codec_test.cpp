#include "src/lib/jsoner/codec.hpp"

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

#include "ornavo/dat/form_bag.hpp"
#include "src/lib/jsoner/any.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace {

// Keys are the member names as written.
struct Message {
  std::string Title;
  std::string Body;
  std::string Kind;
  TAVORO_FIELDS(Title, Body, Kind)
};

struct Empty {
  TAVORO_FIELDS()
};

struct Form {
  std::string Name;
  std::int64_t Size = 0;
  double Harvested = 0;
  bool Perennial = false;
  tempo::Instant StartDate;
  jsoner::RawJson Data;
  std::vector<std::string> Tags;
  std::optional<Message> Note;

  // Keys of their own: the list is written out.
  template <typename Self>
  static constexpr auto TavoroFields() {
    using reflect::Field;
    return std::tuple{Field{"name", &Self::Name},
                      Field{"size", &Self::Size},
                      Field{"harvested", &Self::Harvested},
                      Field{"perennial", &Self::Perennial},
                      Field{"start_date", &Self::StartDate},
                      Field{"data", &Self::Data},
                      Field{"tags", &Self::Tags},
                      Field{"note", &Self::Note}};
  }
};

}  // namespace

// Describes types declared elsewhere from outside, with their member names as keys.
TAVORO_SCHEMA(dat::Invalidation, Field, Message)
TAVORO_SCHEMA(dat::FormBag, Invalidations)

namespace {

TEST(Codec, WritesRecordFieldsInDeclarationOrder) {
  EXPECT_EQ(jsoner::Encode(Message{"Saved", "", "success"}),
            R"({"Title":"Saved","Body":"","Kind":"success"})");
  EXPECT_EQ(jsoner::Encode(Empty{}), "{}");
  Form f;
  f.Name = "a&b";
  f.Size = -3;
  f.Harvested = 2.5;
  f.Tags = {"x"};
  EXPECT_EQ(jsoner::Encode(f),
            R"({"name":"a\u0026b","size":-3,"harvested":2.5,"perennial":false,)"
            R"("start_date":"0001-01-01T00:00:00Z","data":null,"tags":["x"],"note":null})");
}

TEST(Codec, WritesRecordsDescribedFromOutside) {
  dat::FormBag bag;
  EXPECT_EQ(jsoner::Encode(bag), R"({"Invalidations":null})");
  bag.Invalidations.push_back(std::make_shared<dat::Invalidation>(
      dat::Invalidation{"name", "This string field is required"}));
  EXPECT_EQ(jsoner::Encode(bag),
            R"({"Invalidations":[{"Field":"name","Message":"This string field is required"}]})");
}

TEST(Codec, ReadsBackWhatItWrites) {
  dat::FormBag bag;
  // Lowercase keys still find the capitalized fields, and a null element stays a null pointer in
  // the list and writes back as null.
  jsoner::Decode(R"({"invalidations":[{"field":"name","message":"m"},null]})", bag);
  ASSERT_EQ(bag.Invalidations.size(), 2u);
  ASSERT_TRUE(bag.Invalidations[0]);
  EXPECT_EQ(bag.Invalidations[0]->Field, "name");
  EXPECT_FALSE(bag.Invalidations[1]);
  EXPECT_EQ(jsoner::Encode(bag), R"({"Invalidations":[{"Field":"name","Message":"m"},null]})");
}

TEST(Codec, WritesMapKeysInByteOrderAndEmptyListsAsNull) {
  const std::unordered_map<std::string, int> m{{"b", 2}, {"a", 1}, {"B", 3}, {"\xc3\xa9", 4}};
  // Keys are sorted by their bytes, so "B" comes before "a". The non-ASCII key comes last because
  // its first byte is above ASCII.
  EXPECT_EQ(jsoner::Encode(m), "{\"B\":3,\"a\":1,\"b\":2,\"\xc3\xa9\":4}");
  EXPECT_EQ(jsoner::Encode(std::map<std::string, int>{}), "{}");
  // An empty vector is written as null, while an empty map is written as {}.
  EXPECT_EQ(jsoner::Encode(std::vector<int>{}), "null");
  EXPECT_EQ(jsoner::Encode(std::vector<int>{1, 2}), "[1,2]");
  EXPECT_EQ(jsoner::Encode(std::shared_ptr<Message>()), "null");
}

TEST(Codec, WritesMixedAnswersWithRawParts) {
  std::map<std::string, jsoner::Any> answer{
      {"item", jsoner::RawJson{R"({"id": "7", "name": "<b>"})"}},
      {"form_bag", dat::FormBag{}},
      {"messages", std::vector<Message>{{"Saved", "", "success"}}},
      {"count", 2},
      {"none", nullptr},
  };
  // Raw parts are rewritten compactly, with < and > escaped as in any other string, and keys
  // follow the map's order.
  EXPECT_EQ(
      jsoner::Encode(answer),
      R"({"count":2,"form_bag":{"Invalidations":null},"item":{"id":"7","name":"\u003cb\u003e"},)"
      R"("messages":[{"Title":"Saved","Body":"","Kind":"success"}],"none":null})");
  answer["bad"] = jsoner::RawJson{"{oops"};
  // Raw text that does not parse makes the whole encode throw.
  EXPECT_THROW(jsoner::Encode(answer), jsoner::EncodeError);
}

TEST(Codec, WritesParsedJsonBack) {
  const auto j = nlohmann::json::parse(R"({"z":[1,-2,0.5,true,null],"a":"<"})");
  // Object keys are written in sorted order.
  EXPECT_EQ(jsoner::Encode(j), R"({"a":"\u003c","z":[1,-2,0.5,true,null]})");
}

TEST(Codec, ReadsRecordsMatchingKeysExactlyThenWithoutCase) {
  Form f;
  f.Tags = {"old"};
  // "name" matches exactly and wins over "NAME" whatever their order. "Size" and "title" match
  // without case, an integer fills a double, null empties the old tags, and the unknown key is
  // skipped.
  jsoner::Decode(R"({"NAME":"Rose","name":"Mint","Size":4,"harvested":1,"perennial":true,
      "start_date":"2024-05-01T10:30:00+02:00","data":{"a": [1, 2]},"tags":null,
      "note":{"title":"t"},"unknown":[1]})",
                 f);
  EXPECT_EQ(f.Name, "Mint");
  EXPECT_EQ(f.Size, 4);
  EXPECT_EQ(f.Harvested, 1.0);
  EXPECT_TRUE(f.Perennial);
  // The last argument, 7200 seconds, is the +02:00 offset read from the string.
  EXPECT_TRUE(f.StartDate.Identical(tempo::Instant::FromCivil(2024, 5, 1, 10, 30, 0, 0, 7200)));
  EXPECT_EQ(f.Data.Text, R"({"a": [1, 2]})");
  EXPECT_TRUE(f.Tags.empty());
  ASSERT_TRUE(f.Note.has_value());
  EXPECT_EQ(f.Note->Title, "t");
}

TEST(Codec, KeepsRawJsonByteForByte) {
  struct Case {
    const char* json;
    const char* want;
  };
  // Each raw value keeps its exact text, including string escapes, number spelling, spacing and
  // brackets inside strings. With a duplicate key the last one wins, an escaped key still matches
  // data, and a literal null keeps the text null.
  const Case cases[] = {
      {R"({"data": "x\"}" })", R"("x\"}")"},
      {R"({"data" : 1.50e3})", "1.50e3"},
      {R"({"data":[ {"k":"]"} ,2 ]})", R"([ {"k":"]"} ,2 ])"},
      {R"({"data":1,"data":{"b" : null}})", R"({"b" : null})"},
      {R"({"d\u0061ta":true})", "true"},
      {R"({"note":{},"data":null})", "null"},
  };
  for (const Case& c : cases) {
    Form f;
    jsoner::Decode(c.json, f);
    EXPECT_EQ(f.Data.Text, c.want) << c.json;
  }
  Form bom;
  // A leading byte-order mark and whitespace are skipped before the document.
  jsoner::Decode("\xEF\xBB\xBF {\"data\": [ ]}", bom);
  EXPECT_EQ(bom.Data.Text, "[ ]");
  std::vector<std::map<std::string, jsoner::RawJson>> list;
  // Top-level lists of maps work too, and an escape inside a raw string stays escaped.
  jsoner::Decode(R"( [ {"a": [1,  2]}, {"b":"\u00e9"} ] )", list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["a"].Text, "[1,  2]");
  EXPECT_EQ(list[1]["b"].Text, R"("\u00e9")");
}

TEST(Codec, RefusesValuesOfTheWrongType) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Errors name the JSON type found, the number itself when it is not an integer, and the dotted
  // path of the field. A bad time names the layout it expected.
  const Case cases[] = {
      {R"({"size":"4"})",
       "json: cannot unmarshal string into a value of type integer (field \"size\")"},
      {R"({"size":1.5})",
       "json: cannot unmarshal number 1.5 into a value of type integer (field \"size\")"},
      {R"({"name":3})",
       "json: cannot unmarshal number 3 into a value of type string (field \"name\")"},
      {R"({"note":{"Kind":false}})",
       "json: cannot unmarshal boolean into a value of type string (field \"note.Kind\")"},
      {R"({"start_date":"2024-05-01"})",
       "parsing time \"2024-05-01\" as \"2006-01-02T15:04:05Z07:00\": cannot parse \"\" as \"T\" "
       "(field \"start_date\")"},
      {"[]", "json: cannot unmarshal array into a value of type object"},
      {"", "unexpected end of JSON input"},
  };
  for (const Case& c : cases) {
    Form f;
    const fault::ErrorPtr err = jsoner::TryDecode(c.json, f);
    ASSERT_TRUE(err) << c.json;
    EXPECT_EQ(err->Error(), c.error);
  }
  Form f;
  // Deep nesting is refused with its own message.
  const fault::ErrorPtr deep =
      jsoner::TryDecode(std::string(20000, '[') + std::string(20000, ']'), f);
  ASSERT_TRUE(deep);
  EXPECT_EQ(deep->Error(), "json: exceeded max depth");
  EXPECT_TRUE(jsoner::TryDecode("{bad", f));
  // A top-level null decodes without error.
  EXPECT_FALSE(jsoner::TryDecode(" null ", f));
}

}  // namespace

namespace {

// A surrogate escape without its partner is read as U+FFFD; pairs, escaped backslashes and
// other escapes are left as they are, and raw fields keep what was read.
TEST(Codec, ReadsLoneSurrogateEscapesAsTheReplacementCharacter) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string json;
    std::string name;
  };
  const Case cases[] = {
      {R"({"name":"lone\ud83cend"})", "lone" + fffd + "end"},
      {R"({"name":"\uDF3F"})", fffd},
      {R"({"name":"\ud83c\ud83c\udf3f"})", fffd + "\xF0\x9F\x8C\xBF"},
      {R"({"name":"\udf3f\ud83c"})", fffd + fffd},
      {R"({"name":"\ud83c\u0041"})", fffd + "A"},
      {R"({"name":"\ud83c\udf3f"})", "\xF0\x9F\x8C\xBF"},
      {R"({"name":"\\ud83c"})", "\\ud83c"},
      {R"({"name":"a\\\ud83c\n"})", "a\\" + fffd + "\n"},
      {R"({"n\ud800me":1,"name":"x\ud83c"})", "x" + fffd},
  };
  for (const Case& c : cases) {
    Form f;
    ASSERT_EQ(jsoner::TryDecode(c.json, f), nullptr) << c.json;
    EXPECT_EQ(f.Name, c.name) << c.json;
  }
  Form raw;
  jsoner::Decode(R"({"data":["\ud83c",1],"name":"\ud83c"})", raw);
  EXPECT_EQ(raw.Data.Text, R"(["\uFFFD",1])");
  // When there is nothing to mend, MendLoneSurrogates gives nullopt instead of a copy.
  EXPECT_EQ(jsoner::MendLoneSurrogates(R"({"name":"\ud83c\udf3f \\ud800 \n"})"), std::nullopt);
  // Raw bytes that are not UTF-8 are still refused.
  Form bytes;
  EXPECT_NE(jsoner::TryDecode("{\"name\":\"\xED\xA0\xBC\"}", bytes), nullptr);
}

}  // namespace
