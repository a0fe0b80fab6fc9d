#pragma once

#include <string>

namespace engine {

// One part of a multipart body as the transport read it. A part without a file name is a plain
// form field; one with a file name is an uploaded file.
struct FormPart {
  std::string name;
  std::string filename;
  std::string contentType;
  std::string content;
};

}  // namespace engine
