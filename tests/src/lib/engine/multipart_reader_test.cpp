/*
 * Exercises ReadMultipart, which splits a multipart body into named parts or gives an empty result
 * for malformed input, and MultipartBoundary, which pulls the boundary out of a Content-Type
 * value.
 */
#include "src/lib/engine/multipart_reader.hpp"

#include <gtest/gtest.h>

namespace {

using engine::MultipartBoundary;
using engine::ReadMultipart;

TEST(MultipartReader, SplitsPartsWithTheirNamesFileNamesAndTypes) {
  // The body mixes edge cases: a preamble and epilogue to skip, an escaped quote in a name, spaces
  // after a delimiter, lowercase header and disposition names, a semicolon inside a quoted
  // filename, and a CRLF inside content that is not a delimiter.
  const std::string body =
      "preamble\r\n--xy\r\nContent-Disposition: form-data; name=\"a\\\"b\"\r\n\r\none\r\n"
      "--xy  \r\ncontent-disposition: Form-Data; filename=\"t;1.png\"; name=f\r\n"
      "Content-Type: image/png\r\n\r\nP\r\nNG\r\n--xy--\r\nepilogue";
  const auto parts = ReadMultipart(body, "xy");
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[0].name, "a\"b");
  EXPECT_EQ((*parts)[0].content, "one");
  EXPECT_EQ((*parts)[1].name, "f");
  EXPECT_EQ((*parts)[1].filename, "t;1.png");
  EXPECT_EQ((*parts)[1].contentType, "image/png");
  EXPECT_EQ((*parts)[1].content, "P\r\nNG");
}

TEST(MultipartReader, RefusesBodiesThatAreNotWellFormed) {
  for (const char* body : {
           "",
           "--xy\r\nContent-Disposition: form-data; name=a\r\n\r\nno closing delimiter",
           "--xy\r\nContent-Disposition: form-data\r\n\r\nno name\r\n--xy--",
           "--xy\r\nContent-Disposition: attachment; name=a\r\n\r\nv\r\n--xy--",
           "--xy\r\nContent-Disposition: form-data; name=a\r\nno end of headers",
           "--xy\r\n\r\nno headers\r\n--xy--",
           "--xyz\r\nContent-Disposition: form-data; name=a\r\n\r\nv\r\n--xyz--",
       }) {
    EXPECT_FALSE(ReadMultipart(body, "xy")) << body;
  }
}

TEST(MultipartReader, BoundaryComesFromTheContentTypeParameter) {
  EXPECT_EQ(MultipartBoundary("multipart/form-data; boundary=abc"), "abc");
  EXPECT_EQ(MultipartBoundary("multipart/form-data; charset=x; BOUNDARY=\"a b\""), "a b");
  EXPECT_FALSE(MultipartBoundary("multipart/form-data"));
  EXPECT_FALSE(MultipartBoundary("multipart/form-data; boundary="));
  // At 71 characters the boundary is one over the 70 that multipart allows, so it is refused.
  EXPECT_FALSE(MultipartBoundary("multipart/form-data; boundary=" + std::string(71, 'b')));
}

}  // namespace
