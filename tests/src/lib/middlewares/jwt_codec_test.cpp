#include "src/lib/middlewares/jwt_codec.hpp"

#include <gtest/gtest.h>

#include "src/lib/signing/base64_url.hpp"
#include "src/lib/signing/hmac_sha256.hpp"

namespace middlewares {
namespace {

constexpr std::int64_t kNow = 1'800'000'000;
const std::string kKey = "jwt-key";

// A token of the given header and payload texts, signed under key.
std::string forge(const std::string& header, const std::string& payload,
                  const std::string& key = kKey) {
  const std::string input =
      signing::Base64UrlEncode(header) + "." + signing::Base64UrlEncode(payload);
  return input + "." + signing::Base64UrlEncode(signing::HmacSha256(key, input));
}

const std::string kHs256 = R"({"alg":"HS256","typ":"JWT"})";

std::string exp(std::int64_t at) {
  return R"({"id":"qorlu","exp":)" + std::to_string(at) + "}";
}

TEST(JwtCodec, SignsTokensItVerifies) {
  const JwtCodec codec(kKey);
  const nlohmann::json claims = {{"id", "qorlu"}, {"exp", kNow + 43200}, {"orig_iat", kNow}};
  const auto token = codec.Sign(claims);
  ASSERT_TRUE(token.has_value());
  EXPECT_EQ(token->substr(0, token->find('.')), "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9");
  const auto verified = codec.Verify(*token, kNow);
  EXPECT_TRUE(verified.Ok()) << verified.Message;
  EXPECT_EQ(verified.Claims, claims);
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
  const std::string good = forge(kHs256, exp(kNow + 1));
  const std::string badSig = good.substr(0, good.rfind('.') + 1) + "AAAA";
  const Case cases[] = {
      {"valid one second ahead", good, JwtFault::None, 200, ""},
      {"empty", "", JwtFault::Malformed, 401, "token contains an invalid number of segments"},
      {"two segments", "a.b", JwtFault::Malformed, 401,
       "token contains an invalid number of segments"},
      {"four segments", good + ".x", JwtFault::Malformed, 401,
       "token contains an invalid number of segments"},
      {"header not base64", "!!." + good.substr(good.find('.') + 1), JwtFault::Malformed, 401,
       "token is malformed: invalid header"},
      {"header not an object", forge("[1]", exp(kNow + 1)), JwtFault::Malformed, 401,
       "token is malformed: invalid header"},
      {"alg none", forge(R"({"alg":"none"})", exp(kNow + 1)), JwtFault::Algorithm, 401,
       "invalid signing algorithm"},
      {"alg missing", forge(R"({"typ":"JWT"})", exp(kNow + 1)), JwtFault::Algorithm, 401,
       "invalid signing algorithm"},
      {"other alg and wrong key", forge(R"({"alg":"HS512"})", exp(kNow - 5), "x"),
       JwtFault::Algorithm, 401, "invalid signing algorithm"},
      {"wrong key and expired", forge(kHs256, exp(kNow - 5), "other"), JwtFault::Signature, 401,
       "signature is invalid"},
      {"garbage signature", badSig, JwtFault::Signature, 401, "signature is invalid"},
      {"empty signature", good.substr(0, good.rfind('.') + 1), JwtFault::Signature, 401,
       "signature is invalid"},
      {"signed payload not JSON", forge(kHs256, "{"), JwtFault::Malformed, 401,
       "token is malformed: invalid payload"},
      {"exp is now", forge(kHs256, exp(kNow)), JwtFault::Expired, 401, "Token is expired"},
      {"exp in the past", forge(kHs256, exp(kNow - 100)), JwtFault::Expired, 401,
       "Token is expired"},
      {"fractional exp just ahead", forge(kHs256, R"({"exp":1800000000.5})"), JwtFault::None, 200,
       ""},
      {"exp not a number", forge(kHs256, R"({"exp":"2999999999"})"), JwtFault::Malformed, 401,
       "token is malformed: exp is not a number"},
      {"no exp", forge(kHs256, R"({"id":"qorlu"})"), JwtFault::MissingExp, 400,
       "missing exp field"},
  };
  const JwtCodec codec(kKey);
  for (const auto& c : cases) {
    const auto got = codec.Verify(c.token, kNow);
    EXPECT_EQ(got.Fault, c.fault) << c.name;
    EXPECT_EQ(got.Status, c.status) << c.name;
    EXPECT_EQ(got.Message, c.message) << c.name;
  }
}

TEST(JwtCodec, KeepsClaimsOfSignedButExpiredTokens) {
  const JwtCodec codec(kKey);
  EXPECT_EQ(codec.Verify(forge(kHs256, exp(kNow)), kNow).Claims["id"], "qorlu");
  EXPECT_EQ(codec.Verify(forge(kHs256, R"({"id":"x"})"), kNow).Claims["id"], "x");
  EXPECT_TRUE(codec.Verify(forge(kHs256, exp(kNow), "other"), kNow).Claims.empty());
}

}  // namespace
}  // namespace middlewares
