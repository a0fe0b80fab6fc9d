/*
 * Tests how engine::Context reads a request and builds its answer: query strings, url-encoded and
 * multipart forms, cookies, per-request values, header cleaning and Set-Cookie. Each test builds a
 * request with NewRequest, adds headers or parts to it directly, and wraps it in a Context without
 * any server.
 */
#include "src/lib/engine/context.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Context;
using engine::NewRequest;

// Builds a Context whose request carries one extra header, the setup the form tests share.
Context WithHeader(std::string method, std::string target, std::string name, std::string value,
                   std::string body = "") {
  auto request = NewRequest(std::move(method), std::move(target), std::move(body));
  request.headers.Add(std::move(name), std::move(value));
  return Context(std::move(request));
}

TEST(Context, QueryIsSplitBeforeItIsDecoded) {
  // Pairs are split at & and = before percent-decoding, so %26 and %3D stay inside a name or
  // value. A + becomes a space, a bad escape such as %zz drops that key, and a key with no = reads
  // as empty rather than absent.
  const Context c(NewRequest("GET", "/p?name=Tom%20%26%20Jerry&x=a+b&x=2&k%3Dv=1&bad=%zz&empty"));
  EXPECT_EQ(c.Query("name"), "Tom & Jerry");
  EXPECT_EQ(c.QueryArray("x"), (std::vector<std::string>{"a b", "2"}));
  EXPECT_EQ(c.Query("k=v"), "1");
  EXPECT_FALSE(c.GetQuery("bad").has_value());
  EXPECT_EQ(c.GetQuery("empty"), std::optional<std::string>(""));
  EXPECT_FALSE(c.GetQuery("absent").has_value());
  // RequestURI is the raw target, never decoded.
  EXPECT_EQ(c.RequestURI(), "/p?name=Tom%20%26%20Jerry&x=a+b&x=2&k%3Dv=1&bad=%zz&empty");
}

TEST(Context, UrlEncodedBodyIsTheFormAndNeverMixesWithTheQuery) {
  // The form comes only from the body and the query only from the target, so q reads body in one
  // and query in the other.
  const Context c = WithHeader("POST", "/p?q=query", "Content-Type",
                               "application/x-www-form-urlencoded; charset=utf-8",
                               "form%5Bname%5D=Rose+%26+Co&_redirect=%2Fapp&q=body");
  EXPECT_EQ(c.PostForm("form[name]"), "Rose & Co");
  EXPECT_EQ(c.PostForm("_redirect"), "/app");
  EXPECT_EQ(c.PostFormArray("q"), (std::vector<std::string>{"body"}));
  EXPECT_EQ(c.Query("q"), "query");
  EXPECT_TRUE(c.PostFormWellFormed());
}

TEST(Context, OnlyPostPutAndPatchBodiesOfFormTypesAreForms) {
  // A GET body, or a body of a non-form content type, gives an empty form even when its bytes look
  // like one.
  EXPECT_TRUE(WithHeader("GET", "/", "Content-Type", "application/x-www-form-urlencoded", "a=1")
                  .PostFormValues()
                  .Empty());
  EXPECT_TRUE(
      WithHeader("POST", "/", "Content-Type", "application/json", "a=1").PostFormValues().Empty());
}

TEST(Context, MultipartFieldsAndFilesComeFromTheParts) {
  // Parts are set directly, so this test covers how Context sorts parts, not how multipart bodies
  // are parsed.
  auto request = NewRequest("POST", "/upload?name=query");
  request.headers.Add("Content-Type", "multipart/form-data; boundary=x");
  request.parts = {{"form[name]", "", "", "Rose"},
                   {"file[picture]", "rose.png", "image/png", "PNG"},
                   {"form[name]", "", "", "second"}};
  const Context c(std::move(request));
  // Parts without a filename are fields, kept in order. A part with a filename is only a file, and
  // the query never fills the form.
  EXPECT_EQ(c.PostFormArray("form[name]"), (std::vector<std::string>{"Rose", "second"}));
  EXPECT_FALSE(c.GetPostForm("file[picture]").has_value());
  EXPECT_FALSE(c.GetPostForm("name").has_value());
  ASSERT_NE(c.FormFile("file[picture]"), nullptr);
  EXPECT_EQ(c.FormFile("file[picture]")->content, "PNG");
  EXPECT_EQ(c.FormFile("form[name]"), nullptr);
  EXPECT_EQ(c.FormFiles().size(), 1u);
}

TEST(Context, CookiesAreReadFromEveryCookieHeader) {
  auto request = NewRequest("GET", "/");
  // Cookie headers are found whatever the case of their name, and the first value of a repeated
  // cookie wins (a is 1, not 2). Quotes around a value are removed; Cookie percent-decodes the
  // value and RawCookie does not.
  request.headers.Add("Cookie", "a=1; jwt=\"tok.en\"");
  request.headers.Add("cookie", "session=abc%3D; a=2");
  const Context c(std::move(request));
  EXPECT_EQ(c.Cookie("a"), std::optional<std::string>("1"));
  EXPECT_EQ(c.Cookie("jwt"), std::optional<std::string>("tok.en"));
  EXPECT_EQ(c.Cookie("session"), std::optional<std::string>("abc="));
  EXPECT_EQ(c.RawCookie("session"), std::optional<std::string>("abc%3D"));
  EXPECT_FALSE(c.Cookie("none").has_value());
}

TEST(Context, RequestKeysAreContextValues) {
  Context c(NewRequest("GET", "/"));
  // Values set here are visible through the ctx::Context base. GetAs returns null when the stored
  // type differs, and a different key gives null.
  c.Set("uid", std::string("123"));
  const ctx::Context& asContext = c;
  ASSERT_NE(asContext.Value("uid"), nullptr);
  EXPECT_EQ(*c.GetAs<std::string>("uid"), "123");
  EXPECT_EQ(c.GetAs<int>("uid"), nullptr);
  EXPECT_EQ(asContext.Value("identity_uid"), nullptr);
}

TEST(Context, AnswersCannotSplitHeadersAndStatusIsFixedOnceWritten) {
  Context c(NewRequest("GET", "/"));
  // CR and LF in values become spaces, so no extra header line can be formed. A name with a space
  // is dropped. Once Redirect has set 302, the later Status(200) does not change it.
  c.Header("X-Test", "a\r\nSet-Cookie: evil=1");
  c.Header("Bad Name", "v");
  c.Redirect(302, "/app\r\nX: y");
  c.Status(200);
  const auto& r = c.Resp();
  EXPECT_EQ(r.status, 302);
  EXPECT_EQ(r.headers.Get("X-Test"), "a  Set-Cookie: evil=1");
  EXPECT_FALSE(r.headers.Has("Bad Name"));
  EXPECT_EQ(r.headers.Get("Location"), "/app  X: y");
  EXPECT_FALSE(r.headers.Has("Set-Cookie"));
}

TEST(Context, OtherControlBytesInHeaderValuesAreEscaped) {
  Context c(NewRequest("GET", "/"));
  // Other control bytes are percent-escaped in upper-case hex, but a tab is kept.
  c.Redirect(302, "/app\x0b\x1b[31m\x7f\tx");
  EXPECT_EQ(c.Resp().headers.Get("Location"), "/app%0B%1B[31m%7F\tx");
}

TEST(Context, SetCookieWritesTheRequestedAttributes) {
  Context c(NewRequest("GET", "/"));
  // Positional form: max age 43200, empty path written as Path=/, no domain, not secure, httpOnly.
  // The value is escaped, so 'a b;c' becomes a+b%3Bc.
  c.SetCookie("jwt", "a b;c", 43200, "", "", false, true);
  engine::CookieSpec session;
  session.name = "session";
  // Through CookieSpec, the ; and " are removed from the value rather than escaped, which gives
  // value.
  session.value = "v;al\"ue";
  session.path = "/";
  session.maxAge = 86400;
  session.expires = std::chrono::system_clock::from_time_t(0);
  session.secure = true;
  session.httpOnly = true;
  session.sameSite = engine::SameSite::Strict;
  c.SetCookie(session);
  // A negative max age is written as Max-Age=0, which tells the browser to drop the cookie.
  c.SetCookie("jwt", "", -1, "/", "", false, true);
  EXPECT_EQ(c.Resp().headers.All("Set-Cookie"),
            (std::vector<std::string>{
                "jwt=a+b%3Bc; Path=/; Max-Age=43200; HttpOnly",
                "session=value; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT; Max-Age=86400; "
                "HttpOnly; Secure; SameSite=Strict",
                "jwt=; Path=/; Max-Age=0; HttpOnly"}));
}

}  // namespace
