/*
 * Joins query pairs into a query string.
 */
#include "src/lib/urler/params.hpp"

namespace urler {

std::string Params(const std::vector<UrlParam>& params) {
  std::string out;
  for (const UrlParam& p : params) {
    // The first pair opens with '?' because out is still empty, and each later pair joins with
    // '&'.
    out += out.empty() ? '?' : '&';
    out += p.Key;
    out += '=';
    out += p.Value;
  }
  return out;
}

}  // namespace urler
