#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ornavo/goc/attr.hpp"
#include "ornavo/goc/node_pool.hpp"
#include "ornavo/goc/tag.hpp"
#include "ornavo/goc/text.hpp"

namespace goc {

// Marks the element it is attached to with a debug id and the position of the code that built it.
struct Debug {
  std::string Id;
  std::string Path;
  friend bool operator==(const Debug&, const Debug&) = default;
};

// A deferred text, computed while rendering and escaped.
using TextFunc = std::function<std::string()>;

// Markup written unescaped. Only UnsafeContent makes one: either a function called while
// rendering or, for markup already at hand, the text itself, or (UnsafeStaticContent) a view
// of markup that lives as long as the program, borrowed rather than copied.
struct dangerousContents {
  std::function<std::string()> Func;
  std::string Html;
  std::string_view Static;
};

// The empty item; renders as the escaped text "<nil>".
struct Nil {
  friend bool operator==(Nil, Nil) = default;
};

// A list of texts, written as one text; its escaped size is measured once.
struct TextList {
  std::vector<std::string> Texts;
  std::size_t EscapedSize = 0;
};

class Item;

// The items of one node, in the order given. Items are only ever added, never changed in
// place, so the node writes what it can of itself as they arrive: its start tag's attributes
// escaped (an attribute map is fixed once it is an item), and, while every content item is
// fixed too (texts, numbers, children whose own contents are written out) and they stay
// small, its contents as well. A render then copies a small subtree in one piece instead of
// walking it. The node also counts how many bytes its contents take as far as they are known
// before rendering, so a render sizes its output once.
class Items {
 public:
  using Storage = std::vector<Item, PoolAllocator<Item>>;
  using const_iterator = Storage::const_iterator;

  Items() = default;
  Items(std::vector<Item> items);
  Items(std::initializer_list<Item> items);

  template <typename... Args>
  const Item& emplace_back(Args&&... args);
  void push_back(Item item);
  void reserve(std::size_t n);

  const_iterator begin() const noexcept;
  const_iterator end() const noexcept;
  std::size_t size() const noexcept;
  bool empty() const noexcept;
  const Item& front() const;
  const Item& back() const;
  const Item& operator[](std::size_t i) const;

  // Items before this index hold every attribute map and debug record of the node.
  std::size_t attributesEnd() const noexcept { return attributesEnd_; }
  // Items from this index on hold every content item of the node.
  std::size_t contentsBegin() const noexcept;
  // Every attribute of the start tag as written, each with its leading blank.
  std::string_view startTag() const noexcept { return startTag_; }
  // The bytes the contents take when rendered, text functions and raw functions left out.
  std::size_t knownContentsSize() const noexcept { return contentsSize_; }
  // Whether the contents are written out; they are then fixedContents().
  bool fixed() const noexcept { return fixed_; }
  std::string_view fixedContents() const noexcept { return fixedContents_; }

 private:
  void note(std::size_t i);
  void keepFixed(const Item& item);

  Storage items_;
  PoolBytes startTag_;
  PoolBytes fixedContents_;
  std::size_t contentsSize_ = 0;
  std::uint32_t attributesEnd_ = 0;
  std::uint32_t contentsBegin_ = 0;
  bool anyContents_ = false;
  bool fixed_ = true;
};

// The node of every page: an element name and its ordered items (attribute maps, texts,
// children, raw content). Nodes are never changed once built, so one may stand in many places.
struct HTML {
  Tag El;
  Items Attrs;
};

class Item {
 public:
  using Value = std::variant<Text, TextList, TextFunc, dangerousContents, HTML, std::vector<HTML>,
                             Attr, Debug, Nil, std::int64_t, bool, double>;

  Item() : v_(Nil{}) {}
  Item(std::string text) : v_(Text(std::move(text))) {}
  Item(std::string_view text) : v_(Text(text)) {}
  Item(Text text) : v_(std::move(text)) {}
  // A string literal is borrowed (see Text).
  template <std::size_t N>
  Item(const char (&literal)[N]) : v_(Text(literal)) {}
  template <std::size_t N>
  Item(char (&chars)[N]) : v_(Text(chars)) {}
  template <typename P>
    requires(std::same_as<P, const char*> || std::same_as<P, char*>)
  Item(P text) : v_(text ? Value(Text(std::string(text))) : Value(Nil{})) {}
  Item(std::vector<std::string> texts);
  Item(HTML child) : v_(std::move(child)) {}
  Item(std::vector<HTML> children) : v_(std::move(children)) {}
  Item(Attr attributes) : v_(std::move(attributes)) {}
  Item(Debug debug) : v_(std::move(debug)) {}
  Item(dangerousContents raw) : v_(std::move(raw)) {}
  Item(Nil) : v_(Nil{}) {}
  Item(std::nullptr_t) : v_(Nil{}) {}
  Item(bool b) : v_(b) {}
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>)
  Item(I n) : v_(static_cast<std::int64_t>(n)) {}
  Item(double d) : v_(d) {}
  // A lone character would otherwise become a number or fail deep inside std::variant.
  template <typename C>
    requires std::same_as<C, char>
  Item(C) {
    static_assert(!std::same_as<C, char>,
                  "goc: a char is not a node item; pass a text (std::string(1, c)) instead");
  }
  template <typename F>
    requires(std::is_invocable_r_v<std::string, F> && !std::is_convertible_v<F, std::string> &&
             !std::same_as<std::decay_t<F>, dangerousContents>)
  Item(F&& func) : v_(TextFunc(std::forward<F>(func))) {}

  const Value& value() const { return v_; }
  template <typename T>
  const T* get_if() const {
    return std::get_if<T>(&v_);
  }

 private:
  Value v_;
};

// Defined once Item is complete: the vector's members need its size.
inline void Items::reserve(std::size_t n) { items_.reserve(n); }
inline Items::const_iterator Items::begin() const noexcept { return items_.begin(); }
inline Items::const_iterator Items::end() const noexcept { return items_.end(); }
inline std::size_t Items::size() const noexcept { return items_.size(); }
inline bool Items::empty() const noexcept { return items_.empty(); }
inline const Item& Items::front() const { return items_.front(); }
inline const Item& Items::back() const { return items_.back(); }
inline const Item& Items::operator[](std::size_t i) const { return items_[i]; }
inline std::size_t Items::contentsBegin() const noexcept {
  return anyContents_ ? contentsBegin_ : size();
}

template <typename... Args>
const Item& Items::emplace_back(Args&&... args) {
  items_.emplace_back(std::forward<Args>(args)...);
  note(items_.size() - 1);
  return items_.back();
}

// The bytes node renders to, text functions and raw functions left out: what a render
// reserves before it starts.
inline std::size_t knownSize(const HTML& node) noexcept {
  if (node.El.empty()) return 0;
  const std::size_t start = 1 + node.El.text().escapedSize() + node.Attrs.startTag().size();
  if (node.El.isVoid()) return start + 3;
  return start + 1 + node.Attrs.knownContentsSize() + node.El.text().escapedSize() + 3;
}

// The plain node maker: a node el whose items are the given ones, in order.
template <typename... Ts>
HTML H(Tag el, Ts&&... items) {
  HTML node{std::move(el), {}};
  node.Attrs.reserve(sizeof...(items));
  (node.Attrs.emplace_back(std::forward<Ts>(items)), ...);
  return node;
}

// Wraps markup that is written unescaped.
dangerousContents UnsafeContent(std::string html);
// The same for markup of static storage (a constant table), which is borrowed, never copied.
dangerousContents UnsafeStaticContent(std::string_view html);

}  // namespace goc
