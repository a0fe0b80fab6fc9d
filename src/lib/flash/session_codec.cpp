/*
 * Turns session data into a signed cookie value and back. serialize writes the named values, then
 * the flashes, as length-prefixed items; Encode puts that in URL-safe base64, appends the time
 * stamp and a base64 HMAC over the cookie name, payload and stamp, and refuses results over
 * kMaxLength. Decode first checks the length and the two-dot shape, then recomputes and compares
 * the mac. Only after that does it parse the stamp, check its age and walk the payload with
 * ItemReader, whose Read moves one position past each item it accepts.
 */
#include "src/lib/flash/session_codec.hpp"

#include <charconv>
#include <optional>
#include <utility>

#include "base/fault/plain_error.hpp"
#include "src/lib/signing/base64_url.hpp"
#include "src/lib/signing/hmac_sha256.hpp"

namespace flash {

namespace {

// The payload is a sequence of length-prefixed items: 'k' and 'v' for a named value, 'f' for a
// flash, each written as the tag, the decimal byte count, ':' and the bytes. Any byte may appear
// inside an item, so texts come back exactly as they were stored.
void putItem(std::string& out, char tag, std::string_view bytes) {
  // For example, putItem(out, 'f', "hi") appends "f2:hi".
  out += tag;
  out += std::to_string(bytes.size());
  out += ':';
  out += bytes;
}

// Values come out in the map's key order, each as a 'k' item followed by its 'v' item, and the
// flashes follow in their stored order.
std::string serialize(const SessionData& data) {
  std::string out;
  for (const auto& [name, value] : data.Values) {
    putItem(out, 'k', name);
    putItem(out, 'v', value);
  }
  for (const auto& flash : data.Flashes) putItem(out, 'f', flash);
  return out;
}

class ItemReader {
 public:
  explicit ItemReader(std::string_view in) : in_(in) {}
  bool Done() const { return pos_ == in_.size(); }
  char PeekTag() const { return in_[pos_]; }
  // Reads one item with the given tag; nullopt when the input does not hold one here.
  std::optional<std::string_view> Read(char tag) {
    // There is no item at the end of the input, or where another tag stands.
    if (pos_ >= in_.size() || in_[pos_] != tag) return std::nullopt;
    const std::size_t colon = in_.find(':', pos_ + 1);
    // At least one digit must stand between the tag and the colon, so "f:x" is refused.
    if (colon == std::string_view::npos || colon == pos_ + 1) return std::nullopt;
    std::size_t length = 0;
    const char* first = in_.data() + pos_ + 1;
    const char* last = in_.data() + colon;
    auto [end, ec] = std::from_chars(first, last, length);
    // from_chars must use every character before the colon, so a sign or any other non-digit
    // fails. The count must fit in what follows the colon: for "f5:ab" the colon is at 2 and 2
    // bytes remain, so 5 is refused. The subtraction cannot wrap, because the colon lies inside
    // the input.
    if (ec != std::errc() || end != last || length > in_.size() - colon - 1) return std::nullopt;
    // The next item starts right after this item's bytes.
    pos_ = colon + 1 + length;
    return in_.substr(colon + 1, length);
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
};

// An empty input gives empty data. A 'k' item must be followed at once by a 'v' item, and a name
// given twice keeps its last value.
std::optional<SessionData> deserialize(std::string_view in) {
  SessionData data;
  ItemReader reader(in);
  while (!reader.Done()) {
    // A flash may stand before, between or after the name and value pairs.
    if (reader.PeekTag() == 'f') {
      auto flash = reader.Read('f');
      if (!flash) return std::nullopt;
      data.Flashes.emplace_back(*flash);
      continue;
    }
    // Any tag other than 'f' must begin a 'k' item, so an unknown tag fails here.
    auto name = reader.Read('k');
    if (!name) return std::nullopt;
    auto value = reader.Read('v');
    if (!value) return std::nullopt;
    data.Values.insert_or_assign(std::string(*name), std::string(*value));
  }
  return data;
}

std::optional<std::int64_t> parseStamp(std::string_view text) {
  std::int64_t stamp = 0;
  // No int64 needs more than 19 decimal digits, so a longer text is refused before parsing; a
  // 19-digit text above the int64 range fails in from_chars.
  if (text.empty() || text.size() > 19) return std::nullopt;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  // from_chars accepts a leading '-' for a signed type, so "-5" would parse; it is refused here.
  if (ec != std::errc() || end != text.data() + text.size() || stamp < 0) return std::nullopt;
  return stamp;
}

// Every Decode failure carries empty data.
SessionCodec::Decoded failed(std::string text) {
  return {.Data = {}, .Err = fault::NewPlain("session cookie: " + std::move(text))};
}

}  // namespace

SessionCodec::SessionCodec(std::string key, std::string name)
    : key_(std::move(key)), name_(std::move(name)) {}

// The cookie name and a '|' come first, which ties the mac to this cookie's name.
std::string SessionCodec::mac(std::string_view payload, std::string_view stamp) const {
  std::string signed_text = name_;
  signed_text += '|';
  signed_text += payload;
  signed_text += '.';
  signed_text += stamp;
  return signing::HmacSha256(key_, signed_text);
}

SessionCodec::Encoded SessionCodec::Encode(const SessionData& data, std::int64_t nowUnix) const {
  const std::string payload = signing::Base64UrlEncode(serialize(data));
  const std::string stamp = std::to_string(nowUnix);
  // The URL-safe base64 alphabet has no '.', so Decode can split the value on exactly two dots.
  std::string value = payload + '.' + stamp + '.' + signing::Base64UrlEncode(mac(payload, stamp));
  // The limit is checked on the finished value, prefix, stamp and mac included.
  if (value.size() > kMaxLength) {
    return {.Value = "", .Err = fault::NewPlain("session cookie: the encoded value is too long")};
  }
  return {.Value = std::move(value), .Err = nullptr};
}

SessionCodec::Decoded SessionCodec::Decode(std::string_view value, std::int64_t nowUnix) const {
  // This is refused before any search or hashing is done.
  if (value.size() > kMaxLength) return failed("the value is too long");
  const std::size_t dot1 = value.find('.');
  // dot2 stays npos when there is no first dot, so both cases fail the next check.
  const std::size_t dot2 = dot1 == std::string_view::npos ? dot1 : value.find('.', dot1 + 1);
  // There must be exactly two dots: "a.b" and "a.b.c.d" are both refused.
  if (dot2 == std::string_view::npos || value.find('.', dot2 + 1) != std::string_view::npos) {
    return failed("the value is not valid");
  }
  const std::string_view payload = value.substr(0, dot1);
  const std::string_view stamp = value.substr(dot1 + 1, dot2 - dot1 - 1);
  const std::string_view given = value.substr(dot2 + 1);
  // The mac is recomputed over the payload and stamp as received and compared in encoded form with
  // the given one.
  if (!signing::ConstantTimeEquals(signing::Base64UrlEncode(mac(payload, stamp)), given)) {
    return failed("the signature does not match");
  }
  const auto when = parseStamp(stamp);
  if (!when) return failed("the time stamp is not valid");
  // With kMaxAgeSeconds at 2592000 and now at 3000000, any stamp below 408000 has expired. A stamp
  // later than now is not refused.
  if (*when < nowUnix - kMaxAgeSeconds) return failed("the time stamp has expired");
  const auto raw = signing::Base64UrlDecode(payload);
  // Bad base64 and a bad item stream both end in the same error.
  std::optional<SessionData> data = raw ? deserialize(*raw) : std::nullopt;
  if (!data) return failed("the value does not decode");
  return {.Data = std::move(*data), .Err = nullptr};
}

}  // namespace flash
