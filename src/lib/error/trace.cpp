#include "src/lib/error/trace.hpp"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <unwind.h>

#include <array>
#include <cstring>
#include <mutex>

#include "src/lib/reflect/demangle.hpp"

namespace erro {
namespace {

constexpr std::size_t kMaxPcs = 128;

struct PcBuffer {
  std::array<std::uintptr_t, kMaxPcs> pcs{};
  std::size_t count = 0;
};

_Unwind_Reason_Code collectPc(_Unwind_Context* context, void* data) {
  auto* buffer = static_cast<PcBuffer*>(data);
  int beforeInsn = 0;
  std::uintptr_t pc = _Unwind_GetIPInfo(context, &beforeInsn);
  if (pc == 0) return _URC_END_OF_STACK;
  // Return addresses point after the call; step back into it so lines resolve to the call.
  if (!beforeInsn) --pc;
  buffer->pcs[buffer->count++] = pc;
  return buffer->count == kMaxPcs ? _URC_END_OF_STACK : _URC_NO_REASON;
}

// Allocation-free, so it is safe inside the throw hook.
void collect(PcBuffer& buffer) {
  buffer.count = 0;
  _Unwind_Backtrace(collectPc, &buffer);
}

void ignoreError(void*, const char*, int) {}

backtrace_state* state() {
  static backtrace_state* const s = backtrace_create_state(nullptr, 1, ignoreError, nullptr);
  return s;
}

int addFrame(void* data, std::uintptr_t, const char* file, int line, const char* function) {
  auto* frames = static_cast<std::vector<StackFrame>*>(data);
  frames->push_back(StackFrame{file ? file : "", line,
                               function ? reflect::Demangle(function) : std::string("unknown")});
  return 0;
}

void onSymbol(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
  auto* frame = static_cast<StackFrame*>(data);
  if (symbol != nullptr) frame->Function = reflect::Demangle(symbol);
}

void resolveOne(std::uintptr_t pc, std::vector<StackFrame>& out) {
  std::vector<StackFrame> frames;
  backtrace_pcinfo(state(), pc, addFrame, ignoreError, &frames);
  if (frames.empty()) frames.push_back(StackFrame{"", 0, "unknown"});
  // Debug information names functions without their scope; the symbol table qualifies the
  // function that owns the code (the last entry; the ones before it were inlined into it).
  backtrace_syminfo(state(), pc, onSymbol, ignoreError, &frames.back());
  out.insert(out.end(), frames.begin(), frames.end());
}

thread_local PcBuffer lastThrow;
thread_local bool inThrowHook = false;

}  // namespace

std::vector<StackFrame> Resolve(const std::vector<std::uintptr_t>& pcs) {
  std::vector<StackFrame> frames;
  for (std::uintptr_t pc : pcs) resolveOne(pc, frames);
  return frames;
}

namespace {

// Drops the frames up to and including the outermost one that lies in `file`.
std::vector<StackFrame> dropThrough(std::vector<StackFrame> frames, const char* file) {
  if (file == nullptr) return frames;
  std::size_t last = frames.size();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].File == file) last = i;
  }
  if (last == frames.size()) return frames;
  return std::vector<StackFrame>(frames.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                 frames.end());
}

}  // namespace

std::vector<StackFrame> CaptureStack(const char* skipFile) {
  PcBuffer buffer;
  collect(buffer);
  return dropThrough(
      Resolve(std::vector<std::uintptr_t>(buffer.pcs.begin(), buffer.pcs.begin() + buffer.count)),
      skipFile);
}

std::vector<std::uintptr_t> LastThrowPcs() {
  return std::vector<std::uintptr_t>(lastThrow.pcs.begin(),
                                     lastThrow.pcs.begin() + lastThrow.count);
}

std::vector<StackFrame> LastThrowStack() {
  return dropThrough(Resolve(LastThrowPcs()), __FILE__);
}

std::string StackReport(const std::vector<StackFrame>& frames) {
  std::string out;
  for (const StackFrame& f : frames) {
    out += f.Function + "\n\t" + (f.File.empty() ? "??" : f.File) + ":" + std::to_string(f.Line) +
           "\n";
  }
  return out;
}

}  // namespace erro

// The C++ runtime unwinds before a handler runs, so the throw point is recorded here, on the
// way in: the recovery layers read it with erro::LastThrowStack.
// Declared as the runtime's header declares it, so every compiler sees one function.
extern "C" void __cxxabiv1::__cxa_throw(void* object, std::type_info* type,
                                        void (*destroy)(void*)) {
  using Real = void (*)(void*, std::type_info*, void (*)(void*));
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "__cxa_throw"));
  if (!erro::inThrowHook) {
    erro::inThrowHook = true;
    erro::collect(erro::lastThrow);
    erro::inThrowHook = false;
  }
  real(object, type, destroy);
  __builtin_unreachable();
}
