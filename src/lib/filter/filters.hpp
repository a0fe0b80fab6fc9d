#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/lib/filter/boolean_filter.hpp"
#include "src/lib/filter/filter.hpp"
#include "src/lib/filter/id_filter.hpp"
#include "src/lib/filter/integer_filter.hpp"
#include "src/lib/filter/relation_id_filter.hpp"
#include "src/lib/filter/string_filter.hpp"
#include "src/lib/jsoner/codec.hpp"

namespace filter {

// The filters a list allows, in the order they were added.
struct Filters {
  std::vector<std::shared_ptr<const Filter>> Items;

  void Add(std::shared_ptr<const Filter> f) { Items.push_back(std::move(f)); }
  void AddIdFilter(std::string key) { Add(std::make_shared<IdFilter>(std::move(key))); }
  void AddRelationIdFilter(std::string key) {
    Add(std::make_shared<RelationIdFilter>(std::move(key)));
  }
  void AddStringFilter(std::string key) { Add(std::make_shared<StringFilter>(std::move(key))); }
  void AddIntegerFilter(std::string key) { Add(std::make_shared<IntegerFilter>(std::move(key))); }
  void AddBooleanFilter(std::string key) { Add(std::make_shared<BooleanFilter>(std::move(key))); }
};

}  // namespace filter

// Allowed filters are written as a list of objects with their "Key" (null for none); they are
// never read from JSON.
template <>
struct jsoner::Codec<filter::Filters> {
  static void Write(JsonWriter& w, const filter::Filters& f) {
    if (f.Items.empty()) return w.Null();
    w.Punct('[');
    for (std::size_t i = 0; i < f.Items.size(); ++i) {
      if (i > 0) w.Punct(',');
      if (!f.Items[i]) {
        w.Null();
        continue;
      }
      w.Punct('{');
      w.String("Key");
      w.Punct(':');
      w.String(f.Items[i]->GetKey());
      w.Punct('}');
    }
    w.Punct(']');
  }
};
