#include "ornavo/goc_utils/goc_utils.hpp"

namespace goc_utils {

using goc::H;

HTML Cas(std::string el, Attr attributes, Nodes components) {
  return H(std::move(el), std::move(attributes), std::move(components));
}
HTML Cav(std::string el, Attr attributes, Texts values) {
  return H(std::move(el), std::move(attributes), std::move(values));
}
HTML Ccs(std::string el, std::string css, Nodes components) {
  return H(std::move(el), Attr{{"class", std::move(css)}}, std::move(components));
}
HTML Ccv(std::string el, std::string css, Texts values) {
  return H(std::move(el), Attr{{"class", std::move(css)}}, std::move(values));
}
HTML Cs(std::string el, Nodes components) { return H(std::move(el), std::move(components)); }
HTML Dcs(std::string css, Nodes components) { return Ccs("div", std::move(css), std::move(components)); }
HTML Dcv(std::string css, std::string value) { return Ccv("div", std::move(css), Texts{std::move(value)}); }
HTML Ds(Nodes components) { return Cs("div", std::move(components)); }
HTML W(std::string css, Nodes components) { return Dcs(std::move(css), std::move(components)); }
HTML Wrap(std::string css, Nodes components) { return Dcs(std::move(css), std::move(components)); }
HTML ExpHtml(std::string html) { return H("div", goc::UnsafeContent(std::move(html))); }

}  // namespace goc_utils
