#pragma once

namespace page_frame {

// The application's page layout as the framework holds it: the page routes keep a reference for
// their views, and the framework calls nothing on it, so it needs to know no more than this.
class PageLayout {
 public:
  virtual ~PageLayout() = default;
};

}  // namespace page_frame
