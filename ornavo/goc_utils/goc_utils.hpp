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

HTML Cas(goc::Tag el, Attr attributes, Nodes components);
HTML Cav(goc::Tag el, Attr attributes, Texts values);
HTML Ccs(goc::Tag el, goc::Text css, Nodes components);
HTML Ccv(goc::Tag el, goc::Text css, Texts values);
HTML Cs(goc::Tag el, Nodes components);
HTML Dcs(goc::Text css, Nodes components);
HTML Dcv(goc::Text css, std::string value);
HTML Ds(Nodes components);
HTML W(goc::Text css, Nodes components);
HTML Wrap(goc::Text css, Nodes components);
// A "div" holding html unescaped.
HTML ExpHtml(std::string html);

}  // namespace goc_utils
