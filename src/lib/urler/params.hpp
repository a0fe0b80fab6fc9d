#pragma once

#include <string>
#include <vector>

#include "src/lib/urler/url_param.hpp"

namespace urler {

// "?k=v&k2=v2" in the given order, or the empty text for no pairs. Nothing is percent-escaped:
// callers pass decimal ids and fixed bracketed keys such as "filters[fields][garden_id][eq]".
std::string Params(const std::vector<UrlParam>& params);

}  // namespace urler
