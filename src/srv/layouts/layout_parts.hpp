#pragma once

#include "ornavo/components/markup_once.hpp"

namespace layouts {

// The parts of the page frame that are the same on every page of a production run, drawn once
// by the layout that holds them: the head (one per kind of run, the test run's loading the
// style compiler), the right part of the top bar while there is no message and the search
// palette while the page narrows no search.
struct LayoutParts {
  components::MarkupOnce Head;
  components::MarkupOnce TestHead;
  components::MarkupOnce QuietRight;
  components::MarkupOnce Search;
};

}  // namespace layouts
