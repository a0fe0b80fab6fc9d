// Decodes arbitrary JSON into a record with every kind of field the codec reads: a text either
// fails with a decode error or gives a record that encodes and decodes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/jsoner/encode.hpp"
#include "src/lib/reflect/fields.hpp"

namespace {

struct Note {
  std::string Title;
  std::int64_t Count = 0;
  TAVORO_FIELDS(Title, Count)
};

struct Record {
  std::string Name;
  std::int64_t Size = 0;
  double Harvested = 0;
  bool Perennial = false;
  tempo::Instant StartDate;
  std::vector<std::string> Tags;
  std::optional<Note> Memo;
  std::map<std::string, std::int64_t> Counts;

  template <typename Self>
  static constexpr auto TavoroFields() {
    using reflect::Field;
    return std::tuple{Field{"name", &Self::Name},           Field{"size", &Self::Size},
                      Field{"harvested", &Self::Harvested}, Field{"perennial", &Self::Perennial},
                      Field{"start_date", &Self::StartDate}, Field{"tags", &Self::Tags},
                      Field{"note", &Self::Memo},           Field{"counts", &Self::Counts}};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Record first;
  if (jsoner::TryDecode(text, first) != nullptr) return 0;
  std::string once;
  try {
    once = jsoner::Encode(first);
  } catch (const jsoner::EncodeError&) {
    return 0;  // a value the writer refuses (a time outside its years, a non-finite number)
  }
  Record second;
  if (jsoner::TryDecode(once, second) != nullptr) std::abort();
  if (jsoner::Encode(second) != once) std::abort();
  return 0;
}
