#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/presenter/column.hpp"
#include "src/lib/presenter/form_field.hpp"

namespace presenter {

// The operations every list and form presenter shares over its columns and form fields; holds
// nothing, one instance serves all.
struct Presenter {
  // "main": the columns of the entity's own list; "sub": those of its lists inside another
  // entity's page; any other filter, all of them. Order is kept.
  std::vector<Column> FilteredColumns(const std::vector<Column>& columns,
                                      std::string_view filter) const;

  // The pattern with its "%d" placeholders replaced, in order, by the field's Indexes. Surplus
  // placeholders stay as they are and surplus indexes are not used.
  std::string NameViaIndexes(std::string_view pattern, const FormField& field) const;

  // Nests a flat list by dotted keys: each field with a dot is appended to the Children of the
  // field keyed by everything before its last dot (of two fields with one key, the later one);
  // returns the fields without a dot, in list order. Changes the fields it is given. Raises
  // "Cannot find parent form field" (parent_key, key) for a field whose parent is missing.
  FormFields TransformIntoTree(const FormFields& fields) const;

  // The members of the group keyed prefix: the fields whose key begins with prefix and ".".
  FormFields FindTemplatesByKeyPrefix(std::string_view prefix, const FormFields& fields) const;

  // A copy of the template for one item of its group: key, label, flags and values, the given
  // indexes, no children, no longer a template.
  std::shared_ptr<FormField> FormFieldFromTemplate(const FormField& tmpl,
                                                   std::vector<std::int64_t> indexes) const;

  // The fields that are not templates, in order.
  FormFields TrimTemplates(const FormFields& fields) const;
};

}  // namespace presenter
