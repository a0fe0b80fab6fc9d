/*
 * Implements the shared presenter helpers over columns and form fields. Form fields arrive as a
 * flat list with dotted keys. Templates are found by key prefix, cloned once per repeated item
 * with their indexes, nested into a tree, and stripped before the list is handed on, while input
 * names get their placeholders filled from the indexes.
 */
#include "src/lib/presenter/presenter.hpp"

#include <map>
#include <utility>

#include "src/lib/error/error.hpp"

namespace presenter {

std::vector<Column> Presenter::FilteredColumns(const std::vector<Column>& columns,
                                               std::string_view filter) const {
  // Any filter other than these two matches neither flag, so every column is kept.
  const bool main = filter == "main";
  const bool sub = filter == "sub";
  std::vector<Column> kept;
  kept.reserve(columns.size());
  for (const Column& c : columns) {
    if ((main && !c.Main) || (sub && !c.Sub)) continue;
    kept.push_back(c);
  }
  return kept;
}

std::string Presenter::NameViaIndexes(std::string_view pattern, const FormField& field) const {
  std::string name;
  name.reserve(pattern.size() + 4 * field.Indexes.size());
  std::size_t next = 0;
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const std::size_t at = pattern.find("%d", pos);
    // Once indexes run out, the rest of the pattern is copied verbatim. "a[%d].b[%d]" with Indexes
    // {2} gives "a[2].b[%d]", and {2,5} gives "a[2].b[5]".
    if (at == std::string_view::npos || next >= field.Indexes.size()) {
      name.append(pattern.substr(pos));
      break;
    }
    name.append(pattern.substr(pos, at - pos));
    name += std::to_string(field.Indexes[next++]);
    // Skips the two characters of "%d" so the search resumes just after the placeholder.
    pos = at + 2;
  }
  return name;
}

FormFields Presenter::TransformIntoTree(const FormFields& fields) const {
  std::map<std::string_view, FormField*> byKey;
  for (const auto& f : fields) {
    // Assignment overwrites earlier entries, so with duplicate keys the later field becomes the
    // parent. The views point into the fields' own Key strings, which stay alive through the call.
    if (f) byKey[f->Key] = f.get();
  }
  FormFields top;
  for (const auto& f : fields) {
    if (!f) continue;
    // Only the last dot counts: "step1.crops.plant_id" goes under "step1.crops", which must itself
    // be in the list.
    const std::size_t dot = f->Key.rfind('.');
    if (dot == std::string::npos) {
      top.push_back(f);
      continue;
    }
    const std::string_view parentKey = std::string_view(f->Key).substr(0, dot);
    const auto parent = byKey.find(parentKey);
    if (parent == byKey.end()) {
      // Raising here keeps the lookup result from being dereferenced below.
      erro::P(erro::N("Cannot find parent form field")
                  ->KV("parent_key", std::string(parentKey))
                  ->KV("key", f->Key));
    }
    parent->second->Children.push_back(f);
  }
  return top;
}

FormFields Presenter::FindTemplatesByKeyPrefix(std::string_view prefix,
                                               const FormFields& fields) const {
  FormFields found;
  for (const auto& f : fields) {
    if (!f) continue;
    const std::string_view key = f->Key;
    // The dot check stops "step1.cropsX" from matching "step1.crops", and the prefix's own field
    // is excluded by the length check. Deeper descendants such as "step1.crops.a.b" do match.
    if (key.size() > prefix.size() && key.starts_with(prefix) && key[prefix.size()] == '.') {
      found.push_back(f);
    }
  }
  return found;
}

std::shared_ptr<FormField> Presenter::FormFieldFromTemplate(
    const FormField& tmpl, std::vector<std::int64_t> indexes) const {
  // Children and Template are left at their defaults (empty and false), so the copy is a plain,
  // childless field.
  return std::make_shared<FormField>(FormField{.Key = tmpl.Key,
                                               .Label = tmpl.Label,
                                               .Hidden = tmpl.Hidden,
                                               .Value = tmpl.Value,
                                               .Data = tmpl.Data,
                                               .Indexes = std::move(indexes)});
}

FormFields Presenter::TrimTemplates(const FormFields& fields) const {
  FormFields kept;
  for (const auto& f : fields) {
    // Null entries are dropped along with templates.
    if (f && !f->Template) kept.push_back(f);
  }
  return kept;
}

}  // namespace presenter
