/*
 * Parses multipart/form-data bodies held whole in memory. One small parameter reader serves both
 * the boundary lookup and Content-Disposition. The body is walked delimiter by delimiter, and each
 * part's header block must name a form-data field before its content is copied out. Any malformed
 * piece makes the whole body fail rather than yield the parts read so far.
 */
#include "src/lib/engine/multipart_reader.hpp"

#include <utility>

#include "src/lib/engine/headers.hpp"

namespace engine {

namespace {

// A longer boundary makes MultipartBoundary return nothing.
constexpr std::size_t kMaxBoundary = 70;

// Only spaces and tabs are stripped; other whitespace stays part of the text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Reads the value of a parameter that starts text: a quoted string (backslash escapes a byte)
// or a bare run up to ";". Advances text past it.
std::string ParameterValue(std::string_view& text) {
  std::string value;
  if (text.empty() || text.front() != '"') {
    // A bare value runs to the next ';' or the end and is trimmed; text is left at that ';' so the
    // caller can look for the next parameter.
    const std::size_t end = text.find(';');
    value = std::string(Trimmed(text.substr(0, end)));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return value;
  }
  std::size_t i = 1;
  for (; i < text.size() && text[i] != '"'; ++i) {
    // A backslash before another byte keeps that byte as is, so "a\"b" reads as a"b; a backslash
    // as the very last byte is kept itself.
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  // Past the closing quote; an unclosed quote consumes the rest and keeps what was read.
  text.remove_prefix(i < text.size() ? i + 1 : text.size());
  return value;
}

// The parameter of that name (case-insensitive) in a header value "type; a=b; c=\"d\"".
std::optional<std::string> Parameter(std::string_view header, std::string_view name) {
  // Each round reads the text after a ';' as key=value, so the leading type is never taken as a
  // parameter.
  std::size_t semicolon = header.find(';');
  while (semicolon != std::string_view::npos) {
    std::string_view rest = header.substr(semicolon + 1);
    const std::size_t eq = rest.find('=');
    // A segment without '=' ends the search, so no later parameter is found either.
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trimmed(rest.substr(0, eq));
    rest.remove_prefix(eq + 1);
    rest = rest.substr(rest.find_first_not_of(" \t") == std::string_view::npos
                           ? rest.size()
                           : rest.find_first_not_of(" \t"));
    // The value is read for every key, not just a match, because its end decides where the next
    // ';' is searched: in form-data; name="a;b" the name is a;b.
    std::string value = ParameterValue(rest);
    // The first match wins; a repeated name is never looked at again.
    if (Headers::SameName(key, name)) return value;
    header = rest;
    semicolon = header.find(';');
  }
  return std::nullopt;
}

// Fills part from its header block (lines separated by CRLF); false when it does not name a
// form field.
bool ReadPartHeaders(std::string_view block, FormPart& part) {
  bool named = false;
  while (!block.empty()) {
    const std::size_t end = block.find("\r\n");
    const std::string_view line = block.substr(0, end);
    // A last line without CRLF is taken whole.
    block.remove_prefix(end == std::string_view::npos ? block.size() : end + 2);
    const std::size_t colon = line.find(':');
    // Any line without a colon rejects the whole part.
    if (colon == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (Headers::SameName(name, "Content-Type")) {
      part.contentType = std::string(value);
    } else if (Headers::SameName(name, "Content-Disposition")) {
      // The disposition type is compared without case, and any type other than form-data rejects
      // the part.
      if (!Headers::SameName(Trimmed(value.substr(0, value.find(';'))), "form-data")) return false;
      auto fieldName = Parameter(value, "name");
      if (!fieldName) return false;
      part.name = std::move(*fieldName);
      // A part without a filename parameter gets an empty filename.
      part.filename = Parameter(value, "filename").value_or("");
      named = true;
    }
  }
  // A block with no Content-Disposition, including an empty one, names no field and is rejected.
  return named;
}

}  // namespace

std::optional<std::string> MultipartBoundary(std::string_view contentType) {
  auto boundary = Parameter(contentType, "boundary");
  if (!boundary || boundary->empty() || boundary->size() > kMaxBoundary) return std::nullopt;
  return boundary;
}

std::optional<std::vector<FormPart>> ReadMultipart(std::string_view body,
                                                   std::string_view boundary) {
  if (boundary.empty()) return std::nullopt;
  // Only the first delimiter may open the body without a CRLF; every later one needs the CRLF in
  // front, so the boundary text inside a line of content does not split it.
  const std::string first = "--" + std::string(boundary);
  const std::string delimiter = "\r\n" + first;
  // The first delimiter may open the body or follow a preamble.
  std::size_t at = body.starts_with(first) ? 0 : body.find(delimiter);
  if (at == std::string_view::npos) return std::nullopt;
  // Skips the delimiter text itself: for a body starting "--b", at becomes 3; for one starting
  // with CRLF and "--b", the find gives 0, but the longer form is skipped.
  at += at == 0 && body.starts_with(first) ? first.size() : delimiter.size();
  std::vector<FormPart> parts;
  while (true) {
    const std::string_view rest = body.substr(at);
    // "--" right after a delimiter closes the body; the parts read so far are returned, possibly
    // none, and anything after it is ignored.
    if (rest.starts_with("--")) return parts;
    // Blanks may pad a delimiter line before its CRLF.
    const std::size_t lineEnd = rest.find("\r\n");
    if (lineEnd == std::string_view::npos || !Trimmed(rest.substr(0, lineEnd)).empty()) {
      return std::nullopt;
    }
    const std::size_t headStart = at + lineEnd + 2;
    // A part with no header lines has its blank line right at headStart, and it is then rejected
    // by ReadPartHeaders because it names no field.
    const std::size_t headEnd = body.substr(headStart).starts_with("\r\n")
                                    ? headStart
                                    : body.find("\r\n\r\n", headStart);
    if (headEnd == std::string_view::npos) return std::nullopt;
    FormPart part;
    if (!ReadPartHeaders(body.substr(headStart, headEnd - headStart), part)) return std::nullopt;
    const std::size_t contentStart = headEnd == headStart ? headStart + 2 : headEnd + 4;
    // The CRLF before the next delimiter belongs to the delimiter, not the content:
    // "--b\r\nContent-Disposition: form-data; name=\"x\"\r\n\r\nhi\r\n--b--" yields one part x
    // with content "hi".
    const std::size_t contentEnd = body.find(delimiter, contentStart);
    // Without a further delimiter the body has no end, and the whole body fails.
    if (contentEnd == std::string_view::npos) return std::nullopt;
    part.content = std::string(body.substr(contentStart, contentEnd - contentStart));
    parts.push_back(std::move(part));
    at = contentEnd + delimiter.size();
  }
}

}  // namespace engine
