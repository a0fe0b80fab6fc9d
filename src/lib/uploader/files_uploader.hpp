#pragma once

#include <string>
#include <string_view>

#include "src/lib/ctx/context.hpp"

namespace uploader {

// Names an uploaded file for the entity that refers to it.
struct FilesUploader {
  // The stored name of the upload: the text after the last "/" of its temporary path (the whole
  // path when it has none, the empty text when it ends in "/"). No file is moved.
  std::string Upload(const ctx::Context& c, std::string_view tmpFilePath) const;
};

}  // namespace uploader
