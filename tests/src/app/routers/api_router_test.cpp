/*
 * Checks that the served OpenAPI document and the mounted routers agree. The expected paths come
 * from reflecting over the fields of ApiRouter and AjxRouter. Each field whose name ends in the
 * route suffix becomes a kebab-case path under its router's prefix. The described paths are the
 * document's "paths" keys, except "/auth/" entries, which are only probed for a non-404 answer.
 * Every other described path must offer just POST and answer 400 to a body that is not JSON, which
 * shows a route really reads it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "src/app/routers/ajx_router.hpp"
#include "src/app/routers/api_router.hpp"
#include "tests/src/app/routing/api_world.hpp"

namespace routers {
namespace {

// "CreateGardenTaskApiRoute" under "/api/v1" gives "/api/v1/create-garden-task".
std::string apiRouterPathOf(std::string_view prefix, std::string_view field,
                            std::string_view suffix) {
  std::string path = std::string(prefix) + "/";
  // remove_suffix assumes the name ends with the suffix; apiRouterCollect checks ends_with first,
  // so a shorter name never gets here.
  field.remove_suffix(suffix.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char ch = field[i];
    if (std::isupper(static_cast<unsigned char>(ch))) {
      // No dash before the first letter, so "CreateGardenTask" gives "create-garden-task" and not
      // "-create-garden-task".
      if (i > 0) path += '-';
      path += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    } else {
      path += ch;
    }
  }
  return path;
}

// The routes the two routers hold, as the paths they are mounted on.
template <class Router>
void apiRouterCollect(std::set<std::string>& paths, std::string_view prefix,
                      std::string_view suffix) {
  reflect::ForEachField<Router>([&](auto f) {
    if (f.Name.ends_with(suffix)) paths.insert(apiRouterPathOf(prefix, f.Name, suffix));
  });
}

TEST(ApiRouterTest, TheInterfaceDescriptionNamesExactlyTheMountedRoutes) {
  api_test::ApiWorld world;
  const std::filesystem::path before = std::filesystem::current_path();
  // The document is read relative to the working directory, so the directory is switched for this
  // one request and restored at once for the rest of the run.
  std::filesystem::current_path(TAVORO_TEST_SOURCE_DIR);
  const auto served = world.Handle(middlewares::testing::Req("GET", "/openapi.json"));
  std::filesystem::current_path(before);
  ASSERT_EQ(served.status, 200);
  const auto doc = nlohmann::json::parse(served.body);
  // rfind at position 0 is a prefix test: "3.1.0" or any other 3.1 version passes.
  EXPECT_EQ(doc["openapi"].get<std::string>().rfind("3.1", 0), 0u);

  std::set<std::string> mounted;
  apiRouterCollect<ApiRouter>(mounted, ApiRouter::kPath, "ApiRoute");
  apiRouterCollect<AjxRouter>(mounted, AjxRouter::kPath, "AjxRoute");
  std::set<std::string> described;
  for (const auto& [path, item] : doc["paths"].items()) {
    if (path.starts_with("/auth/")) {
      // The login routes: mounted under the one method the document names.
      ASSERT_EQ(item.size(), 1u) << path;
      std::string method = item.begin().key();
      // The document's method keys are lower case ("post"), while requests carry upper-case
      // methods.
      for (char& ch : method) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_NE(world.Handle(middlewares::testing::Req(method, path)).status, 404) << path;
      continue;
    }
    described.insert(path);
    EXPECT_EQ(item.size(), 1u) << path;
    EXPECT_TRUE(item.contains("post")) << path;
    // Mounted indeed: the route reads the body and refuses this one.
    EXPECT_EQ(world.Post(path, "not json").status, 400) << path;
  }
  // Set equality catches both a mounted route left undocumented and a documented path with no
  // route behind it.
  EXPECT_EQ(described, mounted);
  // A floor, so a reflection that found no fields cannot pass by leaving both sets empty.
  EXPECT_GE(mounted.size(), 16u);
}

}  // namespace
}  // namespace routers
