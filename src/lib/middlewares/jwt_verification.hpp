#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace middlewares {

// Why a token was refused, in the order the verifier checks.
enum class JwtFault {
  None,
  Malformed,   // segments, base64 or JSON of header or payload
  Algorithm,   // "alg" other than HS256
  Signature,   // the signature does not match
  Expired,     // "exp" at or before now
  MissingExp,  // a verified token without "exp"
};

// The outcome of verifying one token. Claims holds the payload on success and also for the
// faults found after the signature matched (Expired, MissingExp).
struct JwtVerification {
  JwtFault Fault = JwtFault::None;
  int Status = 200;
  std::string Message = "";
  nlohmann::json Claims = nlohmann::json::object();

  bool Ok() const { return Fault == JwtFault::None; }
};

}  // namespace middlewares
