#include "src/lib/uploader/files_uploader.hpp"

#include <gtest/gtest.h>

#include "src/lib/reflect/fields.hpp"

namespace {

// The container wires a service by the fields it lists; a field left out would stay empty.
static_assert(reflect::FieldListIsComplete<uploader::FilesUploader>());

TEST(FilesUploaderTest, KeepsTheBaseName) {
  const uploader::FilesUploader u;
  const struct {
    const char* path;
    const char* want;
  } cases[] = {{"dir/sub/photo.png", "photo.png"}, {"photo.png", "photo.png"}, {"dir/", ""}};
  for (const auto& tc : cases) EXPECT_EQ(u.Upload(ctx::Background(), tc.path), tc.want);
}

}  // namespace
