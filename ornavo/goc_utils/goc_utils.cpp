/*
 * Short element builders that all forward to goc::H. Each takes either child nodes or a list of
 * strings; the css forms add a single class attribute, and the div forms fix the tag.
 */
#include "ornavo/goc_utils/goc_utils.hpp"

namespace goc_utils {

using goc::H;

HTML Cas(goc::Tag el, Attr attributes, Nodes components) {
  return H(std::move(el), std::move(attributes), std::move(components));
}
HTML Cav(goc::Tag el, Attr attributes, Texts values) {
  return H(std::move(el), std::move(attributes), std::move(values));
}
HTML Ccs(goc::Tag el, goc::Text css, Nodes components) {
  // css becomes the value of one class attribute; no other attribute is set.
  return H(std::move(el), Attr{{"class", std::move(css)}}, std::move(components));
}
HTML Ccv(goc::Tag el, goc::Text css, Texts values) {
  return H(std::move(el), Attr{{"class", std::move(css)}}, std::move(values));
}
HTML Cs(goc::Tag el, Nodes components) { return H(std::move(el), std::move(components)); }
HTML Dcs(goc::Text css, Nodes components) { return Ccs("div", std::move(css), std::move(components)); }
// The one value is moved into a one-element Texts list.
HTML Dcv(goc::Text css, std::string value) { return Ccv("div", std::move(css), Texts{std::move(value)}); }
HTML Ds(Nodes components) { return Cs("div", std::move(components)); }
// W, and Wrap below, build the same node as Dcs.
HTML W(goc::Text css, Nodes components) { return Dcs(std::move(css), std::move(components)); }
HTML Wrap(goc::Text css, Nodes components) { return Dcs(std::move(css), std::move(components)); }
// html is moved into UnsafeContent, so the div writes it unescaped.
HTML ExpHtml(std::string html) { return H("div", goc::UnsafeContent(std::move(html))); }

}  // namespace goc_utils
