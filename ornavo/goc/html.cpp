#include "ornavo/goc/html.hpp"

#include "ornavo/goc/escaping.hpp"

namespace goc {

Items::Items(std::vector<Item> items) : items_(std::move(items)) {
  for (std::size_t i = 0; i < items_.size(); ++i) note(i);
}

Items::Items(std::initializer_list<Item> items) {
  items_.reserve(items.size());
  for (const auto& item : items) push_back(item);
}

void Items::push_back(Item item) {
  items_.push_back(std::move(item));
  note(items_.size() - 1);
}

void Items::note(std::size_t i) {
  if (items_[i].isAttribute()) {
    attributesEnd_ = static_cast<std::uint32_t>(i + 1);
  } else if (!anyContents_) {
    anyContents_ = true;
    contentsBegin_ = static_cast<std::uint32_t>(i);
  }
}

Item::Item(std::vector<std::string> texts) : v_(TextList{std::move(texts), 0}) {
  auto& list = std::get<TextList>(v_);
  for (const auto& t : list.Texts) list.EscapedSize += t.size() + escapeGrowth(t);
}

dangerousContents UnsafeContent(std::string html) { return dangerousContents{{}, std::move(html)}; }

}  // namespace goc
