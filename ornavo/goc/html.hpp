#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ornavo/goc/attr.hpp"

namespace goc {

// Marks the element it is attached to with a debug id and the position of the code that built it.
struct Debug {
  std::string Id;
  std::string Path;
  friend bool operator==(const Debug&, const Debug&) = default;
};

// A deferred text, computed while rendering and escaped.
using TextFunc = std::function<std::string()>;

// A deferred text written unescaped. Only UnsafeContent makes one.
struct dangerousContents {
  std::function<std::string()> Func;
};

// The empty item; renders as the escaped text "<nil>".
struct Nil {
  friend bool operator==(Nil, Nil) = default;
};

class Item;

// The node of every page: an element name and its ordered items (attribute maps, texts,
// children, raw content). Nodes are never changed once built, so one may stand in many places.
struct HTML {
  std::string El;
  std::vector<Item> Attrs;
};

class Item {
 public:
  using Value = std::variant<std::string, std::vector<std::string>, TextFunc, dangerousContents,
                             HTML, std::vector<HTML>, Attr, Debug, Nil, std::int64_t, bool,
                             double>;

  Item() : v_(Nil{}) {}
  Item(std::string text) : v_(std::move(text)) {}
  Item(std::string_view text) : v_(std::string(text)) {}
  Item(const char* text) : v_(text ? Value(std::string(text)) : Value(Nil{})) {}
  Item(std::vector<std::string> texts) : v_(std::move(texts)) {}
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

// The plain node maker: a node el whose items are the given ones, in order.
template <typename... Items>
HTML H(std::string el, Items&&... items) {
  HTML node{std::move(el), {}};
  node.Attrs.reserve(sizeof...(items));
  (node.Attrs.emplace_back(std::forward<Items>(items)), ...);
  return node;
}

inline HTML HItems(std::string el, std::vector<Item> items) {
  return HTML{std::move(el), std::move(items)};
}

// Wraps markup that is written unescaped.
dangerousContents UnsafeContent(std::string html);

}  // namespace goc
