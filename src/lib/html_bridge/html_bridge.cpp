/*
 * Converts the program's form fields, filters, pagination, columns and form errors into the kit's
 * dat and Kit types, and form fields back again. Form fields go over recursively, with values
 * wrapped in std::any on the way out and unwrapped on the way back. Allowed filters map by their
 * type name to fixed operation lists. Active filters map from the fetcher's variant alternatives.
 * A filter kind without a mapping raises.
 */
#include "src/lib/html_bridge/html_bridge.hpp"

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <variant>

#include "src/lib/error/error.hpp"

namespace html_bridge {
namespace {

// The kit holds the program's values inside its own "any"; what the program put there comes
// back as it went in. Values the kit made itself are taken over when JSON can write them.
std::any toKitValue(const jsoner::Any& v) {
  // A null value becomes an empty any, which fromKitValue turns back into null.
  if (v.IsNull()) return {};
  return v;
}

template <typename... T>
jsoner::Any fromKitScalar(const std::any& v) {
  jsoner::Any out;
  (void)((v.type() == typeid(T) ? (out = std::any_cast<const T&>(v), true) : false) || ...);
  return out;
}

jsoner::Any fromKitValue(const std::any& v) {
  if (!v.has_value()) return {};
  // A jsoner::Any the program stored comes back whole.
  if (const auto* held = std::any_cast<jsoner::Any>(&v)) return *held;
  return fromKitScalar<std::string, const char*, bool, int, std::int64_t, double>(v);
}

std::shared_ptr<dat::Filter> kitFilter(const std::string& key,
                                       std::initializer_list<dat::FilterOperation> operations) {
  // The filter's name and shown text are both the key.
  auto f = std::make_shared<dat::Filter>(dat::Filter{.Name = key, .Text = key});
  for (const auto& op : operations)
    f->Operations.push_back(std::make_shared<dat::FilterOperation>(op));
  return f;
}

std::shared_ptr<dat::ActiveFilter> active(std::string kind, std::string key, std::string op,
                                          std::string value) {
  return std::make_shared<dat::ActiveFilter>(
      dat::ActiveFilter{std::move(kind), std::move(key), std::move(op), std::move(value)});
}

// The equality operation on text, shared by the relation-id and string filters.
const dat::FilterOperation kEquals{"eq", "Equals", "string"};

}  // namespace

// The state is not used, and children are converted with an empty one. Null entries are skipped,
// so the result can be shorter than fields.
KitFormFields FormFields(const presenter::FormFields& fields, std::string_view /*state*/) {
  KitFormFields out;
  out.reserve(fields.size());
  for (const auto& f : fields) {
    if (!f) continue;
    out.push_back(
        std::make_shared<KitFormField>(KitFormField{.Key = f->Key,
                                                    .Label = f->Label,
                                                    .Hidden = f->Hidden,
                                                    .Value = toKitValue(f->Value),
                                                    .Data = toKitValue(f->Data),
                                                    .Indexes = f->Indexes,
                                                    .Children = FormFields(f->Children, {}),
                                                    .Template = f->Template}));
  }
  return out;
}

std::shared_ptr<presenter::FormField> ConvertKitToLibFormField(const KitFormField& field) {
  auto out = std::make_shared<presenter::FormField>(
      presenter::FormField{.Key = field.Key,
                           .Label = field.Label,
                           .Hidden = field.Hidden,
                           .Value = fromKitValue(field.Value),
                           .Data = fromKitValue(field.Data),
                           .Indexes = field.Indexes,
                           .Template = field.Template});
  out->Children.reserve(field.Children.size());
  for (const auto& child : field.Children) {
    // Null children are skipped.
    if (child) out->Children.push_back(ConvertKitToLibFormField(*child));
  }
  return out;
}

std::shared_ptr<dat::Filter> relationIdAllowedFilter(const std::string& key) {
  return kitFilter(key, {kEquals});
}

std::shared_ptr<dat::Filter> stringAllowedFilter(const std::string& key) {
  return kitFilter(key, {kEquals, {"contains", "Contains", "string"}});
}

std::shared_ptr<dat::Filter> integerAllowedFilter(const std::string& key) {
  // Integer filters offer "Is" (eq) and "Is not" (neq).
  return kitFilter(key, {{"eq", "Is", "integer"}, {"neq", "Is not", "integer"}});
}

std::shared_ptr<dat::Filter> booleanAllowedFilter(const std::string& key) {
  return kitFilter(key, {{"eq", "Equals", "boolean"}});
}

std::vector<std::shared_ptr<dat::Filter>> AllowedFilters(const fetcher::FetcherMod& mod) {
  std::vector<std::shared_ptr<dat::Filter>> out;
  out.reserve(mod.AllowedFilters.Items.size());
  for (const auto& allowed : mod.AllowedFilters.Items) {
    // A null entry gives an empty type, which falls through to the raise, reported as "nil".
    const std::string_view type = allowed ? allowed->TypeName() : "";
    if (type == "RelationIdFilter") {
      out.push_back(relationIdAllowedFilter(allowed->GetKey()));
    } else if (type == "IdFilter" || type == "StringFilter") {
      out.push_back(stringAllowedFilter(allowed->GetKey()));
    } else if (type == "IntegerFilter") {
      out.push_back(integerAllowedFilter(allowed->GetKey()));
    } else if (type == "BooleanFilter") {
      out.push_back(booleanAllowedFilter(allowed->GetKey()));
    } else {
      // Raising here fails the whole conversion, not just this one entry.
      erro::P(erro::N("Filter kind is not allowed")
                  ->KV("type", allowed ? std::string(type) : std::string("nil")));
    }
  }
  return out;
}

std::vector<std::shared_ptr<dat::ActiveFilter>> ActiveFilters(const fetcher::FetcherMod& mod) {
  std::vector<std::shared_ptr<dat::ActiveFilter>> out;
  for (const auto& filter : mod.Filters) {
    std::visit(
        [&](const auto& f) {
          using F = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<F, fetcher::ExactStringValueFilter>) {
            out.push_back(active("ExactStringValueFilter", f.Column, "eq", f.Value));
          } else if constexpr (std::is_same_v<F, fetcher::UnequalStringValueFilter>) {
            // An unequal filter is reported under the ExactStringValueFilter kind, with "neq" as
            // its operation.
            out.push_back(active("ExactStringValueFilter", f.Column, "neq", f.Value));
          } else if constexpr (std::is_same_v<F, fetcher::ContainsStringValueFilter>) {
            out.push_back(active("ContainsStringValueFilter", f.Column, "contains", f.Value));
          } else if constexpr (std::is_same_v<F, fetcher::ExactIntegerValueFilter>) {
            // The integer is sent as its decimal text.
            out.push_back(
                active("ExactIntegerValueFilter", f.Column, "eq", std::to_string(f.Value)));
          } else if constexpr (std::is_same_v<F, fetcher::ExactBooleanValueFilter>) {
            out.push_back(
                active("ExactBooleanValueFilter", f.Column, "eq", f.Value ? "true" : "false"));
          } else if constexpr (!std::is_same_v<F, fetcher::InStringValuesFilter> &&
                               !std::is_same_v<F, fetcher::NotInStringValuesFilter>) {
            erro::P(erro::N("Unknown filter"));
          }
        },
        filter);
  }
  return out;
}

std::shared_ptr<dat::Pagination> ConvertPagination(const fetcher::FetcherPagination& pagination) {
  // The active filters come from the pagination's own modulation.
  auto filters = ActiveFilters(pagination.Modulation);
  return std::make_shared<dat::Pagination>(dat::Pagination{.ItemsCount = pagination.Total,
                                                           .PerPage = pagination.PerPage,
                                                           .CurrentPage = pagination.Page,
                                                           .ActiveFilters = std::move(filters)});
}

std::vector<std::shared_ptr<KitColumn>> TableColumns(
    const std::vector<presenter::Column>& columns) {
  std::vector<std::shared_ptr<KitColumn>> out;
  out.reserve(columns.size());
  for (const auto& c : columns) {
    out.push_back(std::make_shared<KitColumn>(
        KitColumn{.Key = c.Key, .Label = c.Label, .Kind = c.Kind, .Hidden = c.Hidden}));
  }
  return out;
}

dat::FormBag ConvertBag(const form::FormBag& bag) {
  dat::FormBag out;
  out.Invalidations.reserve(bag.Invalidations.size());
  for (const auto& inv : bag.Invalidations) {
    // Null invalidations are skipped, keeping the order of the rest.
    if (!inv) continue;
    out.Invalidations.push_back(
        std::make_shared<dat::Invalidation>(dat::Invalidation{inv->Field, inv->Message}));
  }
  return out;
}

}  // namespace html_bridge
