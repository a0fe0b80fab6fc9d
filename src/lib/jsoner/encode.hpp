#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/fault/error_value.hpp"
#include "base/fault/plain_error.hpp"
#include "src/lib/jsoner/codec.hpp"
#include "src/lib/jsoner/decode_error.hpp"
#include "src/lib/jsoner/encode_error.hpp"

// Entry points of the JSON codec: whole values to compact JSON text and back.
namespace jsoner {

// Throws EncodeError.
template <class T>
std::string Encode(const T& v) {
  JsonWriter w;
  Codec<T>::Write(w, v);
  return w.Take();
}

// The encoding, or the writer's failure as a plain error value.
template <class T>
std::pair<std::string, fault::ErrorPtr> TryEncode(const T& v) {
  try {
    return {Encode(v), nullptr};
  } catch (const EncodeError& e) {
    return {std::string(), fault::NewPlain(e.what())};
  }
}

// Deeper documents are refused before parsing: no document we read nests this deep, and reading
// and writing them back recurses.
inline constexpr int kMaxJsonDepth = 64;

// Whether text opens more than kMaxJsonDepth arrays and objects inside one another.
bool TooDeep(std::string_view text);

// The text with every lone UTF-16 surrogate escape (a "\uD83C" without its partner, what a
// client sends when it cuts a string inside an emoji) written as "\uFFFD", the replacement
// character the writer also puts for invalid text; none when the text holds no such escape.
// The grammar allows these escapes, the parser refuses them.
std::optional<std::string> MendLoneSurrogates(std::string_view text);

// Parses the text (exactly one JSON value, surrounding blanks allowed), a lone surrogate escape
// read as U+FFFD; a document nested deeper than kMaxJsonDepth is refused. Throws DecodeError.
nlohmann::json ParseJson(std::string_view text);

// Reads the text into v. Throws DecodeError.
template <class T>
void Decode(std::string_view text, T& v) {
  // Raw fields are cut from the text that was parsed.
  const std::optional<std::string> mended = MendLoneSurrogates(text);
  if (mended) text = *mended;
  const nlohmann::json j = ParseJson(text);
  Codec<T>::Read(Node::Root(j, text), v);
}

// The decoder's failure as a plain error value, or none.
template <class T>
fault::ErrorPtr TryDecode(std::string_view text, T& v) {
  try {
    Decode(text, v);
    return nullptr;
  } catch (const DecodeError& e) {
    return fault::NewPlain(e.what());
  }
}

}  // namespace jsoner
