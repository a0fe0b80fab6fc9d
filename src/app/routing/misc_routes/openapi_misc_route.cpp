#include "src/app/routing/misc_routes/openapi_misc_route.hpp"

#include <fstream>
#include <sstream>

#include "src/lib/engine/static_files.hpp"

namespace misc_routes {

void OpenapiMiscRoute::Act(engine::Context& c) const {
  std::ifstream file(kPath, std::ios::binary);
  if (!file) return engine::AnswerNotFound(c);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  c.Data(200, engine::ContentTypeFor(kPath), bytes.str());
}

}  // namespace misc_routes
