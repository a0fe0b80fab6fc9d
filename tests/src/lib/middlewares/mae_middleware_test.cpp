/*
 * Checks that MaeMiddleware::getStructName turns a std::type_info into the bare type name.
 * Enclosing namespaces and classes are dropped and built-in names pass unchanged.
 */
#include "src/lib/middlewares/mae_middleware.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace middlewares {
namespace {

struct PlainRecord {};
template <class T>
struct Holder {};
namespace inner {
struct Nested {
  struct Member {};
};
}  // namespace inner

TEST(MaeMiddlewareNames, TypeNamesLeaveOutTheirNamespaces) {
  EXPECT_EQ(MaeMiddleware::getStructName(typeid(PlainRecord)), "PlainRecord");
  EXPECT_EQ(MaeMiddleware::getStructName(typeid(inner::Nested)), "Nested");
  EXPECT_EQ(MaeMiddleware::getStructName(typeid(inner::Nested::Member)), "Member");
  // Only the outer name is shortened; the template argument keeps its full qualified spelling,
  // anonymous namespace included.
  EXPECT_EQ(MaeMiddleware::getStructName(typeid(Holder<inner::Nested>)),
            "Holder<middlewares::(anonymous namespace)::inner::Nested>");
  EXPECT_EQ(MaeMiddleware::getStructName(typeid(MaeMiddleware)), "MaeMiddleware");
  EXPECT_EQ(MaeMiddleware::getStructName(typeid(int)), "int");
}

}  // namespace
}  // namespace middlewares
