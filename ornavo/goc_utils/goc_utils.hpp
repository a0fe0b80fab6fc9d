#pragma once

#include <string>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "ornavo/goc/nodes.hpp"

// The element helpers of the kit for code that has no kit at hand. Nodes made here never carry
// a debug record.
namespace goc_utils {

using goc::Attr;
using goc::HTML;
using Texts = std::vector<std::string>;
using Nodes = goc::Nodes;

HTML Cas(std::string el, Attr attributes, Nodes components);
HTML Cav(std::string el, Attr attributes, Texts values);
HTML Ccs(std::string el, std::string css, Nodes components);
HTML Ccv(std::string el, std::string css, Texts values);
HTML Cs(std::string el, Nodes components);
HTML Dcs(std::string css, Nodes components);
HTML Dcv(std::string css, std::string value);
HTML Ds(Nodes components);
HTML W(std::string css, Nodes components);
HTML Wrap(std::string css, Nodes components);
// A "div" holding html unescaped.
HTML ExpHtml(std::string html);

}  // namespace goc_utils
