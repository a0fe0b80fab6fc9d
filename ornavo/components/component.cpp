/*
 * Defines the shorthand builders of Component. Each is a thin call into H that fixes the element,
 * adds a class attribute, or wraps text values or child nodes. The D forms fix the element to a
 * div. The T forms wrap one node in a template element that carries a condition attribute. Each
 * builder calls H itself, so in debug mode the source location H records is the line of that call
 * here, not the line of the builder's caller.
 */
#include "ornavo/components/component.hpp"

namespace components {

using goc::Attr;
using goc::HTML;

HTML Component::Cc(goc::Tag el, goc::Text css) const {
  return H(std::move(el), Attr{{"class", std::move(css)}});
}
HTML Component::Cv(goc::Tag el, Texts values) const { return H(std::move(el), std::move(values)); }
HTML Component::Ccv(goc::Tag el, goc::Text css, Texts values) const {
  return H(std::move(el), Attr{{"class", std::move(css)}}, std::move(values));
}
HTML Component::Cs(goc::Tag el, Nodes components) const {
  return H(std::move(el), std::move(components));
}
HTML Component::Ccs(goc::Tag el, goc::Text css, Nodes components) const {
  return H(std::move(el), Attr{{"class", std::move(css)}}, std::move(components));
}
HTML Component::Ca(goc::Tag el, Attr attributes) const {
  return H(std::move(el), std::move(attributes));
}
HTML Component::Cas(goc::Tag el, Attr attributes, Nodes components) const {
  return H(std::move(el), std::move(attributes), std::move(components));
}
HTML Component::Cav(goc::Tag el, Attr attributes, Texts values) const {
  return H(std::move(el), std::move(attributes), std::move(values));
}
HTML Component::Dc(goc::Text css) const { return Cc("div", std::move(css)); }
HTML Component::Dv(Texts values) const { return Cv("div", std::move(values)); }
// A single text becomes a one-item list, so Dcv("x", "a") yields a div of class x holding the text
// a.
HTML Component::Dcv(goc::Text css, std::string value) const {
  return Ccv("div", std::move(css), Texts{std::move(value)});
}
HTML Component::Ds(Nodes components) const { return Cs("div", std::move(components)); }
HTML Component::Dcs(goc::Text css, Nodes components) const {
  return Ccs("div", std::move(css), std::move(components));
}
HTML Component::Das(Attr attributes, Nodes components) const {
  return Cas("div", std::move(attributes), std::move(components));
}
HTML Component::Ti(goc::Text condition, HTML component) const {
  return H("template", Attr{{"x-if", std::move(condition)}}, Nodes{std::move(component)});
}
HTML Component::Tf(goc::Text condition, HTML component) const {
  return H("template", Attr{{"x-for", std::move(condition)}}, Nodes{std::move(component)});
}

}  // namespace components
