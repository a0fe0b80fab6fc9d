/*
 * Checks that the posted-form binder fills an input record from a url-encoded body. Each field is
 * read by its bracketed form name and converted by its type. Unreadable whole numbers and switches
 * fall back to their empty values, while an unreadable decimal or date raises fault::Raised. Text
 * fields and upload references also leave presence entries in the record's context, in field
 * order, with form fields before uploads.
 */
#include "src/lib/request_binder/posted_form_binder.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "tests/src/lib/request_binder/binder_inputs.hpp"

namespace {

using namespace binder_test;

// Each call builds a separate binder for input type In around a freshly made binder::Binder.
template <class In>
request_binder::PostedFormBinder<In> postedBinder() {
  return {std::make_shared<binder::Binder>()};
}

TEST(PostedFormBinderTest, ReadsEveryFieldUnderItsFormNameByItsType) {
  FormIn in;
  // The query string also carries form[name], but the expected name is "Rose", so only the posted
  // body is read. form[extra] matches no field and still lets Bind answer nullptr.
  const auto r = Posted(
      "form[data]={\"a\":1}&form[name]=Rose&form[start_date]=2024-05-01T10:30&form[harvested]=2.5"
      "&form[size]=12&form[perennial]=on&form[extra]=x",
      "/p?form[name]=query");
  // A nullptr answer means no field failed to bind.
  EXPECT_EQ(postedBinder<FormIn>().Bind(r, in, r), nullptr);
  EXPECT_EQ(in.Request.Form.Data.Text, "{\"a\":1}");
  EXPECT_EQ(in.Request.Form.Name, "Rose");
  EXPECT_EQ(in.Request.Form.StartDate, tempo::Instant::FromCivil(2024, 5, 1, 10, 30));
  EXPECT_EQ(in.Request.Form.Harvested, 2.5);
  EXPECT_EQ(in.Request.Form.Size, 12);
  // The switch value "on" reads as true.
  EXPECT_TRUE(in.Request.Form.Perennial);
  // Only the text field leaves a presence entry.
  ASSERT_EQ(in.Context.RequestPresence.size(), 1u);
  EXPECT_EQ(in.Context.RequestPresence[0]->Key, "form[name]");
  EXPECT_TRUE(in.Context.RequestPresence[0]->Presence);
}

TEST(PostedFormBinderTest, MissingFieldsReadAsTheirEmptyValues) {
  FormIn in;
  // "twelve" is not a whole number and so reads as 0. "TRUE" is not "on" and so reads as false.
  // harvested=0 is given because an empty decimal raises instead.
  const auto r = Posted("form[harvested]=0&form[size]=twelve&form[perennial]=TRUE");
  postedBinder<FormIn>().Bind(r, in, r);
  EXPECT_EQ(in.Request.Form.Name, "");
  EXPECT_EQ(in.Request.Form.Data.Text, "");
  EXPECT_EQ(in.Request.Form.Size, 0);
  EXPECT_FALSE(in.Request.Form.Perennial);
  // The form[name] presence entry exists even when the field is absent, with Presence false.
  ASSERT_EQ(in.Context.RequestPresence.size(), 1u);
  EXPECT_FALSE(in.Context.RequestPresence[0]->Presence);
}

TEST(PostedFormBinderTest, AnUploadReferenceIsReadAfterTheFormWithItsPresence) {
  FormFilesIn in;
  // files[picture] is bound after the form fields, so its presence entry is the second one.
  const auto r = Posted("form[name]=G&form[harvested]=1&files[picture]=/tmp/up/rose.png");
  postedBinder<FormFilesIn>().Bind(r, in, r);
  EXPECT_EQ(in.Request.Files.Picture, "/tmp/up/rose.png");
  ASSERT_EQ(in.Context.RequestPresence.size(), 2u);
  EXPECT_EQ(in.Context.RequestPresence[1]->Key, "files[picture]");
  EXPECT_TRUE(in.Context.RequestPresence[1]->Presence);

  FormFilesIn without;
  const auto bare = Posted("form[harvested]=1");
  postedBinder<FormFilesIn>().Bind(bare, without, bare);
  EXPECT_EQ(without.Request.Files.Picture, "");
  // Without an upload the second entry is still there, only with Presence false.
  EXPECT_FALSE(without.Context.RequestPresence[1]->Presence);
}

TEST(PostedFormBinderTest, AnUnreadableDecimalOrDateRaises) {
  // An empty decimal and a date text that is not in the civil form both raise. The body is
  // streamed into the failure message so the failing case is named.
  for (const char* body : {"form[harvested]=", "form[harvested]=1&form[start_date]=yesterday"}) {
    FormIn in;
    const auto r = Posted(body);
    EXPECT_THROW(postedBinder<FormIn>().Bind(r, in, r), fault::Raised) << body;
  }
}

}  // namespace
