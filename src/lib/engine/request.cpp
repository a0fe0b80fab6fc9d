/*
 * Builds a request without a transport. It splits the target at its first '?' into raw path and
 * raw query, decodes the path for routing, and sets a fixed loopback remote address.
 */
#include "src/lib/engine/request.hpp"

#include <utility>

#include "src/lib/engine/url_encoding.hpp"

namespace engine {

Request NewRequest(std::string method, std::string target, std::string body) {
  Request request;
  request.method = std::move(method);
  const std::size_t question = target.find('?');
  request.rawPath = target.substr(0, question);
  // Without a '?', rawPath is the whole target and rawQuery stays empty, as it also does for
  // "/a?".
  if (question != std::string::npos) request.rawQuery = target.substr(question + 1);
  request.path = DecodePathLenient(request.rawPath);
  request.target = std::move(target);
  request.body = std::move(body);
  request.remoteAddr = "127.0.0.1";
  return request;
}

}  // namespace engine
