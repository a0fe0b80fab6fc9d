/*
 * Checks PostedFormBinder and two action binders. Posted url-encoded "form[...]" fields are read
 * by each field's type, while missing or unparsable values stay empty. Text fields record a
 * presence entry, and an upload reference under "files[...]" is read after the form. An unreadable
 * decimal or date is noted in UnreadableValues.
 */
#include "src/srv/binders/posted_form_binder.hpp"

#include <gtest/gtest.h>

#include "tests/src/srv/binders/binder_inputs.hpp"

namespace {

using namespace binder_test;

template <class In>
binders::PostedFormBinder<In> postedBinder() {
  return {std::make_shared<binder::Binder>()};
}

TEST(PostedFormBinderTest, ReadsEveryFieldUnderItsFormNameByItsType) {
  FormIn in;
  // The query also sets form[name], but the body's "Rose" is the value bound, and form[extra] has
  // no field, so it is dropped.
  const auto r = Posted(
      "form[data]={\"a\":1}&form[name]=Rose&form[start_date]=2024-05-01T10:30&form[harvested]=2.5"
      "&form[size]=12&form[perennial]=on&form[extra]=x",
      "/p?form[name]=query");
  EXPECT_EQ(postedBinder<FormIn>().Bind(r, in, r), nullptr);
  // Raw JSON is kept as its posted text, unparsed.
  EXPECT_EQ(in.Request.Form.Data.Text, "{\"a\":1}");
  EXPECT_EQ(in.Request.Form.Name, "Rose");
  EXPECT_EQ(in.Request.Form.StartDate, tempo::Instant::FromCivil(2024, 5, 1, 10, 30));
  EXPECT_EQ(in.Request.Form.Harvested, 2.5);
  EXPECT_EQ(in.Request.Form.Size, 12);
  // "on" reads as true for a boolean.
  EXPECT_TRUE(in.Request.Form.Perennial);
  // Only the text field leaves a presence entry.
  ASSERT_EQ(in.Context.RequestPresence.size(), 1u);
  EXPECT_EQ(in.Context.RequestPresence[0]->Key, "form[name]");
  EXPECT_TRUE(in.Context.RequestPresence[0]->Presence);
}

TEST(PostedFormBinderTest, MissingFieldsReadAsTheirEmptyValues) {
  FormIn in;
  // "twelve" and "TRUE" both end as zero values, and the check below shows neither is noted as
  // unreadable.
  const auto r = Posted("form[size]=twelve&form[perennial]=TRUE");
  postedBinder<FormIn>().Bind(r, in, r);
  EXPECT_EQ(in.Request.Form.Name, "");
  EXPECT_EQ(in.Request.Form.Data.Text, "");
  EXPECT_EQ(in.Request.Form.Harvested, 0);
  EXPECT_TRUE(in.Request.Form.StartDate.IsZero());
  EXPECT_EQ(in.Request.Form.Size, 0);
  EXPECT_FALSE(in.Request.Form.Perennial);
  ASSERT_EQ(in.Context.RequestPresence.size(), 1u);
  // The entry for form[name] exists even though the field was not posted, with Presence false.
  EXPECT_FALSE(in.Context.RequestPresence[0]->Presence);
  EXPECT_TRUE(in.Context.UnreadableValues.empty());
}

TEST(PostedFormBinderTest, AnUploadReferenceIsReadAfterTheFormWithItsPresence) {
  FormFilesIn in;
  const auto r = Posted("form[name]=G&form[harvested]=1&files[picture]=/tmp/up/rose.png");
  postedBinder<FormFilesIn>().Bind(r, in, r);
  EXPECT_EQ(in.Request.Files.Picture, "/tmp/up/rose.png");
  // Files are bound after Form, so the upload's presence entry is second.
  ASSERT_EQ(in.Context.RequestPresence.size(), 2u);
  EXPECT_EQ(in.Context.RequestPresence[1]->Key, "files[picture]");
  EXPECT_TRUE(in.Context.RequestPresence[1]->Presence);

  FormFilesIn without;
  const auto bare = Posted("form[harvested]=1");
  postedBinder<FormFilesIn>().Bind(bare, without, bare);
  EXPECT_EQ(without.Request.Files.Picture, "");
  // Without files[picture], the entry still sits at index 1 with Presence false.
  EXPECT_FALSE(without.Context.RequestPresence[1]->Presence);
}

TEST(PostedFormBinderTest, AnUnreadableDecimalOrDateIsNotedAndTheRestIsRead) {
  FormIn in;
  // A five-digit year and an empty decimal cannot be read, yet Bind still returns nullptr.
  const auto r = Posted("form[name]=Rose&form[start_date]=20000-01-01T00:00&form[harvested]=");
  EXPECT_EQ(postedBinder<FormIn>().Bind(r, in, r), nullptr);
  EXPECT_EQ(in.Request.Form.Name, "Rose");
  std::vector<std::string> noted;
  for (const auto& value : in.Context.UnreadableValues)
    noted.push_back(value.Key + "=" + value.Text);
  // Each note keeps the key and the raw text, in field order.
  EXPECT_EQ(noted,
            (std::vector<std::string>{"form[start_date]=20000-01-01T00:00", "form[harvested]="}));
}

}  // namespace

#include "src/srv/binders/create_garden_app_binder.hpp"
#include "src/srv/binders/update_plant_task_app_binder.hpp"

namespace {

TEST(PostedFormBinderTest, TheGardenCreateBinderRecordsThePresenceOfItsThreeTexts) {
  maes::CreateGardenMaeIn in;
  const auto r = binder_test::Posted("form[name]=Rose+garden");
  const binders::CreateGardenAppBinder b{std::make_shared<binder::Binder>()};
  b.Bind(r, in, r);
  EXPECT_EQ(in.Request.Form.Name, "Rose garden");
  // Three entries cover the name and picture texts and the upload reference; only form[name] was
  // posted, so only the first is true.
  ASSERT_EQ(in.Context.RequestPresence.size(), 3u);
  const char* keys[] = {"form[name]", "form[picture]", "files[picture]"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(in.Context.RequestPresence[i]->Key, keys[i]);
    EXPECT_EQ(in.Context.RequestPresence[i]->Presence, i == 0);
  }
}

TEST(PostedFormBinderTest, ThePlantTaskUpdateBinderReadsNoSendEmail) {
  maes::UpdatePlantTaskMaeIn in;
  const auto r = binder_test::Posted(
      "form[id]=4&form[name]=Prune&form[start_date]=2024-05-01T10:30:15&form[send_email]=on");
  const binders::UpdatePlantTaskAppBinder b{std::make_shared<binder::Binder>()};
  b.Bind(r, in, r);
  EXPECT_EQ(in.Request.Form.Id, "4");
  // Seconds in the posted time are kept.
  EXPECT_EQ(in.Request.Form.StartDate, tempo::Instant::FromCivil(2024, 5, 1, 10, 30, 15));
  std::vector<std::string> read;
  for (const auto& p : in.Context.RequestPresence) read.push_back(p->Key);
  // send_email was posted but leaves no entry, and the date start_date leaves none either.
  EXPECT_EQ(read, (std::vector<std::string>{"form[id]", "form[description]", "form[name]",
                                            "form[plant_id]"}));
}

}  // namespace
