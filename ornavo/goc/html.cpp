#include "ornavo/goc/html.hpp"

#include "ornavo/goc/escaping.hpp"
#include "ornavo/goc/prewritten.hpp"

namespace goc {
namespace {

// Contents written out beyond this size are dropped again and rendered item by item: copying a
// large subtree into every node above it would cost the build more than the render saves.
constexpr std::size_t kFixedLimit = 1024;

// The bytes a content item renders to, as far as they are known before rendering; functions
// count nothing (their text is only known once they run).
std::size_t knownItemSize(const Item& item) noexcept {
  return std::visit(
      [](const auto& v) -> std::size_t {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Text>) {
          return v.escapedSize();
        } else if constexpr (std::is_same_v<T, TextList>) {
          return v.EscapedSize;
        } else if constexpr (std::is_same_v<T, HTML>) {
          return knownSize(v);
        } else if constexpr (std::is_same_v<T, std::vector<HTML>>) {
          std::size_t n = 0;
          for (const auto& child : v) n += knownSize(child);
          return n;
        } else if constexpr (std::is_same_v<T, dangerousContents>) {
          return v.Func ? 0 : v.Static.empty() ? v.Html.size() : v.Static.size();
        } else if constexpr (std::is_same_v<T, Nil>) {
          return 11;
        } else if constexpr (std::is_same_v<T, bool>) {
          return 5;
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) {
          return 24;
        } else {
          return 0;
        }
      },
      item.value());
}

}  // namespace

Items::Items(std::vector<Item> items) {
  items_.reserve(items.size());
  for (auto& item : items) push_back(std::move(item));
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
  const Item& item = items_[i];
  if (const Attr* attributes = item.get_if<Attr>()) {
    appendAttributes(startTag_, *attributes);
    attributesEnd_ = static_cast<std::uint32_t>(i + 1);
  } else if (const Debug* debug = item.get_if<Debug>()) {
    appendDebug(startTag_, *debug);
    attributesEnd_ = static_cast<std::uint32_t>(i + 1);
  } else {
    contentsSize_ += knownItemSize(item);
    if (fixed_) keepFixed(item);
    if (!anyContents_) {
      anyContents_ = true;
      contentsBegin_ = static_cast<std::uint32_t>(i);
    }
  }
}

void Items::keepFixed(const Item& item) {
  // The known size counts every fixed item exactly: a subtree too large is not copied at all.
  if (contentsSize_ <= kFixedLimit) {
    fixedContents_.reserve(contentsSize_);
    if (appendFixed(fixedContents_, item)) return;
  }
  fixed_ = false;
  fixedContents_.clear();
}

Item::Item(std::vector<std::string> texts) : v_(TextList{std::move(texts), 0}) {
  auto& list = std::get<TextList>(v_);
  for (const auto& t : list.Texts) list.EscapedSize += t.size() + escapeGrowth(t);
}

dangerousContents UnsafeContent(std::string html) {
  return dangerousContents{{}, std::move(html), {}};
}

dangerousContents UnsafeStaticContent(std::string_view html) {
  return dangerousContents{{}, {}, html};
}

}  // namespace goc
