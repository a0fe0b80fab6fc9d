#include "ornavo/components/component.hpp"

namespace components {

using goc::Attr;
using goc::HTML;

HTML Component::Cc(std::string el, std::string css) const {
  return H(std::move(el), Attr{{"class", std::move(css)}});
}
HTML Component::Cv(std::string el, Texts values) const { return H(std::move(el), std::move(values)); }
HTML Component::Ccv(std::string el, std::string css, Texts values) const {
  return H(std::move(el), Attr{{"class", std::move(css)}}, std::move(values));
}
HTML Component::Cs(std::string el, Nodes components) const {
  return H(std::move(el), std::move(components));
}
HTML Component::Ccs(std::string el, std::string css, Nodes components) const {
  return H(std::move(el), Attr{{"class", std::move(css)}}, std::move(components));
}
HTML Component::Ca(std::string el, Attr attributes) const {
  return H(std::move(el), std::move(attributes));
}
HTML Component::Cas(std::string el, Attr attributes, Nodes components) const {
  return H(std::move(el), std::move(attributes), std::move(components));
}
HTML Component::Cav(std::string el, Attr attributes, Texts values) const {
  return H(std::move(el), std::move(attributes), std::move(values));
}
HTML Component::Dc(std::string css) const { return Cc("div", std::move(css)); }
HTML Component::Dv(Texts values) const { return Cv("div", std::move(values)); }
HTML Component::Dcv(std::string css, std::string value) const {
  return Ccv("div", std::move(css), Texts{std::move(value)});
}
HTML Component::Ds(Nodes components) const { return Cs("div", std::move(components)); }
HTML Component::Dcs(std::string css, Nodes components) const {
  return Ccs("div", std::move(css), std::move(components));
}
HTML Component::Das(Attr attributes, Nodes components) const {
  return Cas("div", std::move(attributes), std::move(components));
}
HTML Component::Ti(std::string condition, HTML component) const {
  return H("template", Attr{{"x-if", std::move(condition)}}, Nodes{std::move(component)});
}
HTML Component::Tf(std::string condition, HTML component) const {
  return H("template", Attr{{"x-for", std::move(condition)}}, Nodes{std::move(component)});
}

}  // namespace components
