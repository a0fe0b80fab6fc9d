/*
 * Writes a stored database value as JSON by visiting the variant alternative it holds. Scalars go
 * straight to the writer, blobs go through OpenSSL's standard base64, and a nullable text becomes
 * a two-member object.
 */
#include "src/lib/handler/handler_mod.hpp"

#include <openssl/evp.h>

namespace jsoner {
namespace {

std::string base64(const std::string& bytes) {
  // Base64 needs 4 characters for every 3 bytes, rounded up: 5 bytes give 4 * (7 / 3) = 8
  // characters.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  // The string keeps exactly the character count EVP_EncodeBlock reports. This is standard base64
  // with '+', '/' and '=' padding, not the URL-safe form the session cookie uses.
  out.resize(static_cast<std::size_t>(n));
  return out;
}

struct ValueWriter {
  JsonWriter& w;
  void operator()(std::monostate) const { w.Null(); }
  void operator()(std::int64_t v) const { w.Int(v); }
  void operator()(double v) const { w.Double(v); }
  void operator()(bool v) const { w.Bool(v); }
  void operator()(const std::string& v) const { w.String(v); }
  void operator()(const dbapi::Blob& v) const { w.String(base64(v.Bytes)); }
  void operator()(const tempo::Instant& v) const { w.Time(v); }
  // For example, {"String":"x","Valid":true}. String is written even when Valid is false.
  void operator()(const dbapi::NullString& v) const {
    w.Punct('{');
    w.String("String");
    w.Punct(':');
    w.String(v.String);
    w.Punct(',');
    w.String("Valid");
    w.Punct(':');
    w.Bool(v.Valid);
    w.Punct('}');
  }
};

}  // namespace

void Codec<dbapi::Value>::Write(JsonWriter& w, const dbapi::Value& v) {
  // std::visit calls the overload for the alternative held; an alternative without an overload
  // would not compile.
  std::visit(ValueWriter{w}, v);
}

}  // namespace jsoner
