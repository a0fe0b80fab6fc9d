#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/tempo/instant.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/fetcher/raw_filter.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/jsoner/raw_json.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/uploader/files_uploader.hpp"

namespace binder {

// The toolbox with which request binders read a request into an action input. Posted fields
// come from the body form (url-encoded or the plain parts of a multipart body); query values from
// the URL; for a key given several times the first value counts. A posted value that its typed
// reader cannot read (field_reading.hpp) gives the type's unset value and is noted in the
// input's context, whose form validation then refuses the form with that field's error; a
// query value the readers cannot read raises. Nothing comes back as an error value.
struct Binder {
  std::shared_ptr<uploader::FilesUploader> FilesUploader;

  // The posted text (empty when absent); records in ic whether the key was posted at all.
  std::string PostFormStringField(std::string_view key, const engine::Context& r,
                                  in_context::InContext& ic) const;
  // Absent or empty: the unset instant.
  tempo::Instant PostFormTimeField(std::string_view key, const engine::Context& r,
                                   in_context::InContext& ic) const;
  // Absent: 0; a posted value, empty included, must be a decimal number.
  double PostFormDecimalField(std::string_view key, const engine::Context& r,
                              in_context::InContext& ic) const;
  std::int64_t PostFormIntegerField(std::string_view key, const engine::Context& r,
                                    const in_context::InContext& ic) const;
  bool PostFormBooleanField(std::string_view key, const engine::Context& r,
                            const in_context::InContext& ic) const;
  // The posted bytes as they are, to be stored as JSON; not checked here.
  jsoner::RawJson PostFormJsonField(std::string_view key, const engine::Context& r,
                                    const in_context::InContext& ic) const;

  std::string QueryStringField(std::string_view key, const engine::Context& r,
                               const in_context::InContext& ic) const;
  tempo::Instant QueryTimeField(std::string_view key, const engine::Context& r,
                                const in_context::InContext& ic) const;
  // 0 when the key is absent; a present value, empty included, must be a decimal number.
  double QueryDecimalField(std::string_view key, const engine::Context& r,
                           const in_context::InContext& ic) const;
  std::int64_t QueryIntegerField(std::string_view key, const engine::Context& r,
                                 const in_context::InContext& ic) const;
  bool QueryBooleanField(std::string_view key, const engine::Context& r,
                         const in_context::InContext& ic) const;
  jsoner::RawJson QueryJsonField(std::string_view key, const engine::Context& r,
                                 const in_context::InContext& ic) const;

  // The key pattern with its "%s" replaced by the index:
  // ("form[step1][crops][%s][plant_id]", "2") gives "form[step1][crops][2][plant_id]".
  static std::string DynamicKey(std::string_view name, std::string_view index);

  // The indexes of a repeated group of posted fields: for "form[step1][crops][%s]", the texts
  // that posted keys carry at the "%s" place, each once, sorted as texts ("0", "10", "2").
  std::vector<std::string> PostFormNestedField(const engine::Context& r,
                                               std::string_view name) const;
  // The same over the query string's keys.
  std::vector<std::string> QueryNestedField(const engine::Context& r, std::string_view name) const;

  // The column choice of a list page, from "columns[visibility][<key>]=true|false" query
  // parameters: a column is shown only for "true".
  std::vector<presenter::Column> ExtractColumnsFromUrl(const engine::Context& r) const;

  // The filters of a list page, from "filters[fields][<key>][<operation>]=<value>" query
  // parameters, in query order; a parameter without an operation is skipped.
  std::vector<fetcher::RawFilter> ExtractRawFiltersFromUrl(const engine::Context& r) const;

  TAVORO_FIELDS(FilesUploader)
};

}  // namespace binder
