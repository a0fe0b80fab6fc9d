#include "src/lib/middlewares/jwt_codec.hpp"

#include <utility>

#include "src/lib/jsoner/encode.hpp"
#include "src/lib/signing/base64_url.hpp"
#include "src/lib/signing/hmac_sha256.hpp"
#include "src/lib/signing/hmac_sha256_key.hpp"

namespace middlewares {

namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
// Characters of an encoded HMAC-SHA-256 signature.
constexpr std::size_t kSignatureSize = 43;

// The header segment of every token this codec signs, encoded once.
const std::string& encodedHeader() {
  static const std::string encoded = signing::Base64UrlEncode(kHeader);
  return encoded;
}

JwtVerification refuse(JwtFault fault, std::string message, int status = 401,
                       nlohmann::json claims = nlohmann::json::object()) {
  return {
      .Fault = fault, .Status = status, .Message = std::move(message), .Claims = std::move(claims)};
}

// Reads the payloads this codec writes (one flat object of plain ASCII texts and integers)
// without the general parser, which cost a token refresh a good part of its time. Anything
// else (escapes, other bytes, nesting, other numbers, stray bytes) gives nullopt and is left to
// the general parser; what is read here comes out as that parser gives it.
class FlatObjectReader {
 public:
  explicit FlatObjectReader(std::string_view text) : text_(text) {}

  std::optional<nlohmann::json> Read() {
    nlohmann::json object = nlohmann::json::object();
    if (!take('{')) return std::nullopt;
    if (!take('}')) {
      do {
        const auto key = text();
        if (!key || !take(':')) return std::nullopt;
        auto value = scalar();
        if (!value) return std::nullopt;
        // A repeated name keeps its last value, as with the general parser.
        object[std::string(*key)] = std::move(*value);
      } while (take(','));
      if (!take('}')) return std::nullopt;
    }
    skipBlanks();
    if (at_ != text_.size()) return std::nullopt;
    return object;
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  bool take(char c) {
    skipBlanks();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  std::optional<std::string_view> text() {
    if (!take('"')) return std::nullopt;
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c < 0x20 || c >= 0x7f || c == '\\') return std::nullopt;
      ++at_;
    }
    if (at_ >= text_.size()) return std::nullopt;
    return text_.substr(start, at_++ - start);
  }

  std::optional<nlohmann::json> scalar() {
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == '"') {
      const auto value = text();
      if (!value) return std::nullopt;
      return nlohmann::json(std::string(*value));
    }
    const bool negative = at_ < text_.size() && text_[at_] == '-';
    if (negative) ++at_;
    const std::size_t start = at_;
    std::uint64_t magnitude = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(text_[at_++] - '0');
    }
    const std::size_t digits = at_ - start;
    // Up to 18 digits fit either integer kind; no leading zero, and a zero is never negative.
    if (digits == 0 || digits > 18 || (text_[start] == '0' && (digits > 1 || negative))) {
      return std::nullopt;
    }
    if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')) {
      return std::nullopt;
    }
    if (negative) return nlohmann::json(-static_cast<std::int64_t>(magnitude));
    return nlohmann::json(magnitude);
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The JSON object written in text, or nullopt.
std::optional<nlohmann::json> decodeText(std::string_view text) {
  if (auto flat = FlatObjectReader(text).Read()) return flat;
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  return value;
}

// The JSON object held by one base64url segment, or nullopt.
std::optional<nlohmann::json> decodeObject(std::string_view segment) {
  const auto raw = signing::Base64UrlDecode(segment);
  if (!raw) return std::nullopt;
  return decodeText(*raw);
}

// Whether the numeric claim names a second at or before now.
bool atOrBefore(const nlohmann::json& number, std::int64_t now) {
  if (number.is_number_unsigned()) {
    return now >= 0 && number.get<std::uint64_t>() <= static_cast<std::uint64_t>(now);
  }
  if (number.is_number_integer()) return number.get<std::int64_t>() <= now;
  return number.get<double>() <= static_cast<double>(now);
}

}  // namespace

JwtCodec::JwtCodec(std::string key) : key_(std::move(key)) {}

std::string JwtCodec::signature(std::string_view signingInput) const {
  return signing::Base64UrlEncode(key_.Sign(signingInput));
}

std::optional<std::string> JwtCodec::Sign(const nlohmann::json& claims) const {
  if (!claims.is_object()) return std::nullopt;
  std::string payload;
  try {
    payload = jsoner::Encode(claims);
  } catch (const jsoner::EncodeError&) {
    return std::nullopt;
  }
  // The writer puts the escape \ufffd in place of each byte that is not UTF-8; a token carries
  // exactly the claims it was asked for or is not signed at all.
  if (payload.find("\\ufffd") != std::string::npos && decodeText(payload) != claims) {
    return std::nullopt;
  }
  std::string token;
  token.reserve(encodedHeader().size() + 1 + (payload.size() * 4 + 2) / 3 + 1 + kSignatureSize);
  token += encodedHeader();
  token += '.';
  signing::Base64UrlAppend(token, payload);
  const std::string digest = key_.Sign(token);
  token += '.';
  signing::Base64UrlAppend(token, digest);
  return token;
}

JwtVerification JwtCodec::Verify(std::string_view token, std::int64_t nowUnix) const {
  const std::size_t dot1 = token.find('.');
  const std::size_t dot2 = dot1 == std::string_view::npos ? dot1 : token.find('.', dot1 + 1);
  if (dot2 == std::string_view::npos || token.find('.', dot2 + 1) != std::string_view::npos) {
    return refuse(JwtFault::Malformed, "token contains an invalid number of segments");
  }
  // The header this codec writes is known to name HS256; any other is read.
  if (token.substr(0, dot1) != encodedHeader()) {
    const auto header = decodeObject(token.substr(0, dot1));
    if (!header) return refuse(JwtFault::Malformed, "token is malformed: invalid header");
    const auto alg = header->find("alg");
    if (alg == header->end() || !alg->is_string() ||
        alg->get_ref<const std::string&>() != "HS256") {
      return refuse(JwtFault::Algorithm, "invalid signing algorithm");
    }
  }
  if (!signing::ConstantTimeEquals(signature(token.substr(0, dot2)), token.substr(dot2 + 1))) {
    return refuse(JwtFault::Signature, "signature is invalid");
  }
  auto claims = decodeObject(token.substr(dot1 + 1, dot2 - dot1 - 1));
  if (!claims) return refuse(JwtFault::Malformed, "token is malformed: invalid payload");
  // Past this point the signature has matched: an expired token or one without "exp" still
  // hands back its claims, which a refresh may use.
  const auto exp = claims->find("exp");
  if (exp == claims->end()) {
    return refuse(JwtFault::MissingExp, "missing exp field", 400, std::move(*claims));
  }
  if (!exp->is_number()) {
    return refuse(JwtFault::Malformed, "token is malformed: exp is not a number");
  }
  if (atOrBefore(*exp, nowUnix)) {
    return refuse(JwtFault::Expired, "Token is expired", 401, std::move(*claims));
  }
  return {.Fault = JwtFault::None, .Status = 200, .Message = "", .Claims = std::move(*claims)};
}

}  // namespace middlewares
