/*
 * Builds the system's chained Error values and renders their multi-line report. N, NK and W fill
 * in the text, kind or previous link, then hand the new error to complete, which stamps the
 * creating call site and attaches a stack. A wrapping error whose previous link is itself an Error
 * shares that link's stack; anything else captures a fresh one. TextForm follows the Prev chain,
 * describing each Error link and stopping at the first link of another error type, which adds only
 * its own message. Details added with KV or KVT go through add, which returns the same shared
 * object so calls can be chained.
 */
#include "src/lib/error/error.hpp"

#include "src/lib/error/trace.hpp"

namespace erro {
namespace {

// Calls deeper than this count are not kept in a fresh stack.
constexpr std::size_t kStackDepth = 25;

FramePtr frameAt(const std::source_location& where) {
  return std::make_shared<const StackFrame>(
      StackFrame{where.file_name(), static_cast<int>(where.line()), where.function_name()});
}

// A fresh error records the 25 calls outward from its creator; the trailing entries stay
// empty when the stack is shallower.
erro::Stack freshStack() {
  // Passing this file's name drops every frame up to the outermost one inside this file, so
  // complete, freshStack and the constructor do not show and the list starts at the code that
  // called N, NK or W.
  std::vector<StackFrame> frames = CaptureStack(__FILE__);
  auto stack = std::make_shared<std::vector<FramePtr>>(kStackDepth);
  for (std::size_t i = 0; i < kStackDepth && i < frames.size(); ++i) {
    (*stack)[i] = std::make_shared<const StackFrame>(std::move(frames[i]));
  }
  return stack;
}

ErrorPtr complete(ErrorPtr err, const std::source_location& where) {
  // Frame is always the site that made this error; for W that is the wrapping call, while Stack
  // may come from the wrapped error.
  err->Frame = frameAt(where);
  // Only a previous link that is itself an Error has a stack to share; a plain error value, or no
  // link at all, leads to a fresh capture.
  if (auto prev = As(err->Prev)) {
    err->Stack = prev->Stack;
  } else {
    err->Stack = freshStack();
  }
  return err;
}

std::string renderFrame(const FramePtr& frame) {
  if (!frame) return "    in :0";
  return "    in " + frame->File + ":" + std::to_string(frame->Line);
}

std::string withoutLineBreaks(std::string value) {
  // A multi-line value would break the report's one-line-per-detail layout: "a\nb" is shown as
  // "ab".
  std::erase(value, '\n');
  return value;
}

void displayKVTs(const Error& err, std::vector<std::string>& lines) {
  for (const erro::KVT& kvt : err.Kvts) {
    lines.push_back("    - " + kvt.Key + ":" + withoutLineBreaks(kvt.Value));
    if (kvt.Tags.empty()) continue;
    // Tags go on their own line under the detail, joined by bars: tags {"x", "y"} print as "
    // [x|y]".
    std::string joined;
    for (std::size_t i = 0; i < kvt.Tags.size(); ++i) {
      if (i > 0) joined += "|";
      joined += kvt.Tags[i];
    }
    lines.push_back("     [" + joined + "]");
  }
}

void describe(const Error& err, std::vector<std::string>& lines) {
  lines.push_back("  " + err.Text);
  lines.push_back(renderFrame(err.Frame));
  displayKVTs(err, lines);
}

}  // namespace

std::shared_ptr<const Error> As(const fault::ErrorPtr& err) {
  return std::dynamic_pointer_cast<const Error>(err);
}

std::string Error::TextForm() const {
  std::vector<std::string> lines{"--- TOP ERROR --- "};
  describe(*this, lines);
  bool prevHeader = false;
  // The walk ends at a null link or at the first link that is not an Error; the previous-errors
  // header is printed once, and not at all when the chain goes straight to a base error.
  for (fault::ErrorPtr link = Prev; link;) {
    auto chained = As(link);
    if (!chained) {
      lines.push_back("--- BASE ERROR --- ");
      lines.push_back("  " + link->Error());
      break;
    }
    if (!prevHeader) {
      lines.push_back("--- PREV ERRORS --- ");
      prevHeader = true;
    }
    describe(*chained, lines);
    link = chained->Prev;
  }
  // Lines are joined by single newlines, with one newline before and two after, so the report
  // stands apart as a block when embedded in other text.
  std::string out = "\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\n";
    out += lines[i];
  }
  return out + "\n\n";
}

void Error::failCast(const std::string& key) {
  // The failure is raised as a bare text, so it carries no frame or stack of its own.
  throw fault::Raised(std::string("Cannot cast to string the value of the key: ") + key);
}

ErrorPtr Error::add(std::string key, std::string value, std::vector<std::string> tags) {
  Kvts.push_back(erro::KVT{std::move(key), std::move(value), std::move(tags)});
  // Returning the owning pointer lets details be chained, as in N("x")->KV("a", 1)->KV("b", true);
  // shared_from_this requires shared ownership, which N, NK and W provide.
  return shared_from_this();
}

ErrorPtr N(std::string text, std::source_location where) {
  auto err = std::make_shared<Error>();
  err->Text = std::move(text);
  return complete(std::move(err), where);
}

ErrorPtr NK(std::string text, std::string kind, std::source_location where) {
  auto err = std::make_shared<Error>();
  err->Text = std::move(text);
  err->Kind = std::move(kind);
  return complete(std::move(err), where);
}

ErrorPtr W(std::string text, fault::ErrorPtr prev, std::source_location where) {
  auto err = std::make_shared<Error>();
  err->Text = std::move(text);
  err->Prev = std::move(prev);
  return complete(std::move(err), where);
}

}  // namespace erro
