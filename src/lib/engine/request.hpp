#pragma once

#include <string>
#include <vector>

#include "src/lib/engine/body_pool.hpp"
#include "src/lib/engine/form_part.hpp"
#include "src/lib/engine/headers.hpp"

namespace engine {

// A request as the engine sees it, independent of the transport that received it. Tests build
// one with NewRequest and hand it to Engine::Handle without a socket.
struct Request {
  std::string method;
  std::string target;    // as received: raw path and, when present, "?" and the raw query
  std::string path;      // the percent-decoded path that routing uses
  std::string rawPath;   // the path as received, still encoded
  std::string rawQuery;  // the text after the first "?", as received
  Headers headers;       // real header fields only, never transport bookkeeping
  std::string body;
  std::string remoteAddr;
  int remotePort = 0;
  std::vector<FormPart> parts;  // multipart body, already split by the transport
  // Buffers for the answer's body kept by the transport that received the request; none for a
  // request built by hand.
  BodyPool* bodies = nullptr;
};

// A request for target ("/path?query") with its path decoded the way the transport decodes it.
Request NewRequest(std::string method, std::string target, std::string body = "");

}  // namespace engine
