#include "src/lib/middlewares/recovery_middleware.hpp"

#include <utility>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"
#include "ornavo/goc/render.hpp"
#include "src/lib/engine/recovery.hpp"
#include "src/lib/error/trace.hpp"
#include "src/lib/flash/flash.hpp"
#include "src/lib/middlewares/error_page_model.hpp"
#include "src/lib/middlewares/failure_report.hpp"
#include "src/lib/middlewares/stack_heuristics.hpp"

namespace middlewares {

namespace {

// The stack the error page and the report walk at most (the platform keeps deeper ones).
constexpr std::size_t kMaxFrames = 128;

// The raised value as an error value; empty for a bare text or anything else that carries no
// error (a misuse of an operation).
fault::ErrorPtr failureValue(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const fault::Raised& raised) {
    return raised.Err();
  } catch (const std::exception& e) {
    return fault::NewPlain(e.what());
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

engine::HandlerFunc RecoveryMiddleware::Layer(FailureHandler handler) {
  return engine::RecoverWith(
      [handler = std::move(handler)](engine::Context& c, std::exception_ptr failure) {
        // Taken first: any later throw on this task would replace the record of this one.
        std::vector<erro::StackFrame> stack = erro::LastThrowStack();
        if (stack.size() > kMaxFrames) stack.resize(kMaxFrames);
        WriteReport(FailureReportWithStack(c, failure, stack));
        handler(c, std::move(failure), stack);
      });
}

engine::HandlerFunc RecoveryMiddleware::BareRecovery() {
  return Layer([](engine::Context& c, std::exception_ptr, const std::vector<erro::StackFrame>&) {
    c.AbortWithStatus(500);
  });
}

engine::HandlerFunc RecoveryMiddleware::Act() const {
  // The handler holds copies of the service references: the engine outlives no service, but
  // the layer must not depend on this record's address.
  auto self = std::make_shared<const RecoveryMiddleware>(*this);
  return Layer([self](engine::Context& c, std::exception_ptr failure,
                      const std::vector<erro::StackFrame>& stack) {
    self->GlobalErrorRoute(c, std::move(failure), stack);
  });
}

void RecoveryMiddleware::GlobalErrorRoute(engine::Context& c, std::exception_ptr failure,
                                          const std::vector<erro::StackFrame>& stack) const {
  fault::ErrorPtr err = failureValue(failure);
  if (!Config->IsDevEnv() || !err) {
    c.AbortWithStatus(500);
    return;
  }
  special_views::ErrorViewMod mod = NewErrorPageModel(c, err, stack);
  if (DevTool) mod.MaeName = ActionName(DevTool->GetCurrentRecord(c)->RouteInfo);
  // The walk starts here, so this file always heads the middlewares, as when the stack is
  // walked from inside the recovery.
  std::vector<erro::StackFrame> walk{erro::StackFrame{__FILE__, __LINE__, __func__}};
  walk.insert(walk.end(), stack.begin(), stack.end());
  NameSourceFiles(walk, mod);

  const goc::HTML page = EmptyLayout->H(ErrorView->H(mod));
  // Flashes pending for the next page belong to a request that failed: they are dropped.
  flash::Drop(c);
  c.Abort();
  c.Data(500, "text/html; charset=utf-8", "<!DOCTYPE html>\n" + goc::RenderRoot(page));
}

}  // namespace middlewares
