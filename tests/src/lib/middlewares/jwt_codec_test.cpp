/*
 * Checks JwtCodec, which signs claims into HS256 tokens and verifies tokens against a given
 * current time. Verify reports a JwtFault, an HTTP status, a message and whatever claims it could
 * read. forge builds tokens by hand, so tests can make tokens the codec would not sign: it
 * base64url-encodes the header and payload, joins them with '.', then appends an HMAC-SHA256 of
 * that text under a key.
 */
#include "src/lib/middlewares/jwt_codec.hpp"

#include <gtest/gtest.h>

#include "src/lib/signing/base64_url.hpp"
#include "src/lib/signing/hmac_sha256.hpp"

namespace middlewares {
namespace {

// Passed to Verify as the current time, so expiry does not depend on the real clock.
constexpr std::int64_t kCodecNow = 1'800'000'000;
const std::string kKey = "jwt-key";

// A token of the given header and payload texts, signed under key.
std::string forge(const std::string& header, const std::string& payload,
                  const std::string& key = kKey) {
  const std::string input =
      signing::Base64UrlEncode(header) + "." + signing::Base64UrlEncode(payload);
  return input + "." + signing::Base64UrlEncode(signing::HmacSha256(key, input));
}

const std::string kHs256 = R"({"alg":"HS256","typ":"JWT"})";

// Builds a payload with a fixed id and the given exp; exp(5), for example, gives
// {"id":"qorlu","exp":5}.
std::string exp(std::int64_t at) {
  return R"({"id":"qorlu","exp":)" + std::to_string(at) + "}";
}

TEST(JwtCodec, SignsTokensItVerifies) {
  const JwtCodec codec(kKey);
  const nlohmann::json claims = {{"id", "qorlu"}, {"exp", kCodecNow + 43200}, {"orig_iat", kCodecNow}};
  const auto token = codec.Sign(claims);
  ASSERT_TRUE(token.has_value());
  // Only the first segment is compared here. The payload and signature are checked by verifying
  // the token instead.
  EXPECT_EQ(token->substr(0, token->find('.')), "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9");
  const auto verified = codec.Verify(*token, kCodecNow);
  EXPECT_TRUE(verified.Ok()) << verified.Message;
  EXPECT_EQ(verified.Claims, claims);
  // Sign gives nullopt for claims that are not an object and for text that is not valid UTF-8.
  EXPECT_FALSE(codec.Sign(nlohmann::json::array()).has_value());
  EXPECT_FALSE(codec.Sign({{"id", "\xff"}}).has_value());
}

TEST(JwtCodec, RefusesInItsFixedOrder) {
  struct Case {
    std::string name, token;
    JwtFault fault;
    int status;
    std::string message;
  };
  // good expires one second after kCodecNow. badSig keeps its header and payload but swaps the
  // signature.
  const std::string good = forge(kHs256, exp(kCodecNow + 1));
  const std::string badSig = good.substr(0, good.rfind('.') + 1) + "AAAA";
  // The cases show the order of checks: segment count, header, algorithm, signature, payload JSON,
  // then exp. For example, an HS512 header with a wrong key and a past exp reports Algorithm,
  // while a wrong key with a past exp reports Signature.
  const Case cases[] = {
      {"valid one second ahead", good, JwtFault::None, 200, ""},
      {"empty", "", JwtFault::Malformed, 401, "token contains an invalid number of segments"},
      {"two segments", "a.b", JwtFault::Malformed, 401,
       "token contains an invalid number of segments"},
      {"four segments", good + ".x", JwtFault::Malformed, 401,
       "token contains an invalid number of segments"},
      {"header not base64", "!!." + good.substr(good.find('.') + 1), JwtFault::Malformed, 401,
       "token is malformed: invalid header"},
      {"header not an object", forge("[1]", exp(kCodecNow + 1)), JwtFault::Malformed, 401,
       "token is malformed: invalid header"},
      {"alg none", forge(R"({"alg":"none"})", exp(kCodecNow + 1)), JwtFault::Algorithm, 401,
       "invalid signing algorithm"},
      {"alg missing", forge(R"({"typ":"JWT"})", exp(kCodecNow + 1)), JwtFault::Algorithm, 401,
       "invalid signing algorithm"},
      {"other alg and wrong key", forge(R"({"alg":"HS512"})", exp(kCodecNow - 5), "x"),
       JwtFault::Algorithm, 401, "invalid signing algorithm"},
      {"wrong key and expired", forge(kHs256, exp(kCodecNow - 5), "other"), JwtFault::Signature, 401,
       "signature is invalid"},
      {"garbage signature", badSig, JwtFault::Signature, 401, "signature is invalid"},
      {"empty signature", good.substr(0, good.rfind('.') + 1), JwtFault::Signature, 401,
       "signature is invalid"},
      {"signed payload not JSON", forge(kHs256, "{"), JwtFault::Malformed, 401,
       "token is malformed: invalid payload"},
      {"exp is now", forge(kHs256, exp(kCodecNow)), JwtFault::Expired, 401, "Token is expired"},
      {"exp in the past", forge(kHs256, exp(kCodecNow - 100)), JwtFault::Expired, 401,
       "Token is expired"},
      {"fractional exp just ahead", forge(kHs256, R"({"exp":1800000000.5})"), JwtFault::None, 200,
       ""},
      {"exp not a number", forge(kHs256, R"({"exp":"2999999999"})"), JwtFault::Malformed, 401,
       "token is malformed: exp is not a number"},
      {"no exp", forge(kHs256, R"({"id":"qorlu"})"), JwtFault::MissingExp, 400,
       "missing exp field"},
  };
  // Expiry needs exp strictly after now: exp equal to kCodecNow fails, while 1800000000.5, half a
  // second later, passes. A missing exp is the one refusal with status 400.
  const JwtCodec codec(kKey);
  for (const auto& c : cases) {
    const auto got = codec.Verify(c.token, kCodecNow);
    EXPECT_EQ(got.Fault, c.fault) << c.name;
    EXPECT_EQ(got.Status, c.status) << c.name;
    EXPECT_EQ(got.Message, c.message) << c.name;
  }
}

TEST(JwtCodec, KeepsClaimsOfSignedButExpiredTokens) {
  const JwtCodec codec(kKey);
  // Claims come back whenever the signature holds, even if the token is expired or lacks exp, but
  // stay empty when the signature fails.
  EXPECT_EQ(codec.Verify(forge(kHs256, exp(kCodecNow)), kCodecNow).Claims["id"], "qorlu");
  EXPECT_EQ(codec.Verify(forge(kHs256, R"({"id":"x"})"), kCodecNow).Claims["id"], "x");
  EXPECT_TRUE(codec.Verify(forge(kHs256, exp(kCodecNow), "other"), kCodecNow).Claims.empty());
}

// Payloads of every shape read back exactly as the general JSON parser reads them: the same
// values of the same kinds, the last of a repeated name, and nothing from malformed ones.
TEST(JwtCodec, ReadsPayloadsAsTheJsonParserDoes) {
  const std::string payloads[] = {
      R"({"exp":2000000000,"id":"qorlu","orig_iat":1800000000})",
      R"( { "exp" : 2000000000 , "id" : "qorlu" } )",
      R"({"exp":2000000000,"n":-42,"z":0,"big":123456789012345678901234})",
      R"({"exp":2000000000,"f":1.5,"e":1e3,"t":true,"nul":null})",
      R"({"exp":2000000000,"id":"a\"b","u":"\u00e9","raw":"é"})",
      R"({"exp":2000000000,"nested":{"a":[1,2]},"id":"x","id":"y"})",
      R"({"exp":2000000000})",
      R"({"exp":0123})",
      R"({"exp":-0})",
      R"({"exp":2000000000,})",
      R"({"exp":2000000000} x)",
      R"({"exp":2000000000,"id":"unterminated})",
      R"({"exp":"2000000000")",
  };
  const JwtCodec codec(kKey);
  for (const std::string& payload : payloads) {
    // Parsing with no callback and exceptions off yields a discarded value for malformed text, and
    // that value is not an object. Such payloads must therefore be Malformed, for example a
    // leading zero, a trailing comma, or text after the object.
    const auto expected = nlohmann::json::parse(payload, nullptr, false);
    const auto got = codec.Verify(forge(kHs256, payload), kCodecNow);
    if (!expected.is_object()) {
      EXPECT_EQ(got.Fault, JwtFault::Malformed) << payload;
      continue;
    }
    EXPECT_EQ(got.Claims, expected) << payload;
    // nlohmann's == treats an integer as equal to a float of the same value, so each member's kind
    // is compared as well.
    for (const auto& [name, value] : expected.items()) {
      EXPECT_EQ(got.Claims.at(name).type(), value.type()) << payload << " " << name;
    }
  }
}

}  // namespace
}  // namespace middlewares
