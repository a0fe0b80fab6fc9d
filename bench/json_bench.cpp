// Writes a list page worth of records (100 records of 10 fields) as JSON; reports MB/s written.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/tempo/instant.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace {

// One record of the list page; TavoroFields pairs each of the ten members with its JSON key, in
// member order, so every member has a key.
struct Row {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string Name;
  std::string Description;
  double Harvested = 0;
  bool Perennial = false;
  std::int64_t Size = 0;
  std::string Reference;
  jsoner::RawJson Data;

  // Templated on Self so that each member pointer is formed against the type being described.
  template <typename Self>
  static constexpr auto TavoroFields() {
    using reflect::Field;
    return std::tuple{Field{"id", &Self::Id},
                      Field{"created_at", &Self::CreatedAt},
                      Field{"updated_at", &Self::UpdatedAt},
                      Field{"name", &Self::Name},
                      Field{"description", &Self::Description},
                      Field{"harvested", &Self::Harvested},
                      Field{"perennial", &Self::Perennial},
                      Field{"size", &Self::Size},
                      Field{"reference", &Self::Reference},
                      Field{"data", &Self::Data}};
  }
};

// Builds 100 distinct records; each Name holds double quotes, which JSON must escape, so the
// encoder's escaping path runs on every record.
std::vector<Row> rows() {
  std::vector<Row> out;
  for (int i = 0; i < 100; ++i) {
    Row r;
    r.Id = std::to_string(1000 + i);
    r.CreatedAt = tempo::Instant::FromCivil(2025, 3, 1, 10, 20, 30, 500'000'000 + i, 3600);
    // Seconds cycle with i % 60, so record 61 gets second 1, the same as record 1.
    r.UpdatedAt = tempo::Instant::FromCivil(2025, 3, 2, 8, 0, i % 60);
    r.Name = "Tomato \"Cherry\" row " + std::to_string(i);
    r.Description = "Sow indoors in March; plant out after the last frost <b>&</b> water well.";
    r.Harvested = 2.5 * i + 0.1;
    r.Perennial = i % 2 == 0;
    r.Size = i * 7;
    r.Reference = "REF-" + std::to_string(i);
    // The data field's text is a JSON object that is already written.
    r.Data.Text = R"({"ph": 6.5, "tags": ["sun", "wet"]})";
    out.push_back(std::move(r));
  }
  return out;
}

// Encodes list once per iteration and reports bytes per second.
void encodeLoop(benchmark::State& state, const std::vector<Row>& list) {
  // Sums the output size over all iterations, because SetBytesProcessed expects the total and
  // divides it by the run time to give MB/s.
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string json = jsoner::Encode(list);
    bytes += json.size();
    // Keeps the encoded text live so the encode call cannot be removed as unused.
    benchmark::DoNotOptimize(json.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_EncodeList(benchmark::State& state) { encodeLoop(state, rows()); }
BENCHMARK(BM_EncodeList);

void BM_EncodeListWithoutRawJson(benchmark::State& state) {
  std::vector<Row> list = rows();
  // Clears every record's raw data text; comparing this run with BM_EncodeList shows the share of
  // time that text costs.
  for (Row& r : list) r.Data.Text.clear();
  encodeLoop(state, list);
}
BENCHMARK(BM_EncodeListWithoutRawJson);

}  // namespace

BENCHMARK_MAIN();
