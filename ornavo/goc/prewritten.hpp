#pragma once

#include "ornavo/goc/attr.hpp"
#include "ornavo/goc/node_pool.hpp"

namespace goc {

struct Debug;
class Item;

// What a node writes while it is built rather than on every render. A start tag's attributes,
// each entry as " name='value'" escaped; they are written when an attribute item joins a node.
void appendAttributes(PoolBytes& out, const Attr& attributes);
void appendDebug(PoolBytes& out, const Debug& debug);

// Appends the rendering of a content item whose bytes are fixed when it is built (a text, a
// number, a child whose own contents are written out); returns false, appending nothing, for
// one that must be rendered each time (a function, a child holding one, borrowed markup).
bool appendFixed(PoolBytes& out, const Item& item);

}  // namespace goc
