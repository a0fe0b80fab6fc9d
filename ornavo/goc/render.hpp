#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ornavo/goc/html.hpp"

namespace goc {

// Writes a node and everything in it as one HTML text. No document type line is added.
std::string Render(const HTML& node);
// The same as Render; page renderers use this name for the root of a page.
std::string RenderRoot(const HTML& root);

// Appends the rendering of node to out, written in place: out is sized once from the tree's
// known size, so the page is neither grown piece by piece nor copied after it is written.
void RenderInto(std::string& out, const HTML& node);
// Writes the rendering of node into out from start on, over the bytes out already holds there
// (a buffer kept from an earlier answer), and cuts out where the rendering ends: only room out
// lacks is cleared before it is written.
void RenderOver(std::string& out, std::size_t start, const HTML& node);

std::string escape(std::string_view text);
void escapeInto(std::string& out, std::string_view text);
std::string getAttributes(const Attr& attributes);
std::string subItems(const std::vector<HTML>& nodes);

bool isSelfClosingTag(std::string_view name);

}  // namespace goc
