#pragma once

#include <chrono>
#include <string>

#include "base/fault/error_value.hpp"

namespace dev_tool {

// The answer of a post: its status and body, or the failure that kept it from arriving.
struct PostAnswer {
  int Status = 0;
  fault::ErrorPtr Err;
  std::string Body = "";
};

// Posts a JSON payload to baseUrl ("http://host:port") + target over plain HTTP/1.1 and waits
// for the answer, within connectTime to connect and readTime for the exchange.
PostAnswer PostJson(const std::string& baseUrl, const std::string& target,
                    const std::string& payload, std::chrono::seconds connectTime,
                    std::chrono::seconds readTime);

}  // namespace dev_tool
