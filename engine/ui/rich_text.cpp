/*
 * Splits tagged text into plain text plus style spans, and counts and cuts UTF-8 by character. The
 * parser walks the input once: a tag it can apply opens a span at the current output length or
 * ends an open one, and the rest is copied byte by byte. A closing tag ends the latest open span
 * of its own kind, so kinds may overlap without nesting properly. The character functions share
 * one rule for sequence lengths, so counts and byte offsets agree on broken input too.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::ui {
namespace {

enum class TagKind { Size, Color, Bold };

struct OpenTag {
  TagKind kind;
  size_t span;  // index into RichText::spans
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Strips one pair of matching quotes. The length check keeps a lone quote from counting as both
// ends of a pair.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The number must use up the whole view, so "12a" and an empty value both give nothing.
std::optional<float> ParseNumber(std::string_view v) {
  float f = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return f;
}

// With a base of 20, "150%" gives 30 and "18px" gives 18; a plain size must be above zero.
std::optional<float> ParseSize(std::string_view v, float base) {
  v = Unquote(v);
  if (v.ends_with('%')) {
    auto pct = ParseNumber(v.substr(0, v.size() - 1));
    if (pct) return base * *pct / 100.0f;
    return std::nullopt;
  }
  if (v.ends_with("px")) v.remove_suffix(2);
  auto n = ParseNumber(v);
  if (n && *n > 0) return n;
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  unsigned rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
};

std::optional<Color> ParseColor(std::string_view v) {
  v = Unquote(v);
  if (v.starts_with('#')) {
    std::string_view hex = v.substr(1);
    std::vector<int> d;
    for (char c : hex) {
      int h = HexDigit(c);
      if (h < 0) return std::nullopt;
      d.push_back(h);
    }
    auto byte = [&](size_t i) { return d[i] * 16 + d[i + 1]; };
    // One digit stands for the same digit twice, d * 16 + d = d * 17, so "f" gives 255 and "8"
    // gives 136.
    auto dup = [&](size_t i) { return d[i] * 17; };
    switch (d.size()) {
      case 3:
        return Color::Bytes(dup(0), dup(1), dup(2));
      case 4:
        return Color::Bytes(dup(0), dup(1), dup(2), dup(3));
      case 6:
        return Color::Bytes(byte(0), byte(2), byte(4));
      case 8:
        return Color::Bytes(byte(0), byte(2), byte(4), byte(6));
      default:
        return std::nullopt;
    }
  }
  std::string name = Lower(v);
  for (const auto& c : kNamedColors)
    if (name == c.name) return Color::Hex(c.rgb);
  return std::nullopt;
}

// Good for one Run, which moves the result out at the end.
class Parser {
 public:
  explicit Parser(float base) : base_(base) {}

  RichText Run(std::string_view in) {
    size_t i = 0;
    while (i < in.size()) {
      size_t close = in[i] == '<' ? in.find('>', i + 1) : std::string_view::npos;
      // A '<' inside the would-be tag means the first one was plain text ("a < b <b>").
      if (close != std::string_view::npos &&
          in.substr(i + 1, close - i - 1).find('<') == std::string_view::npos &&
          Tag(in.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
      // Also reached by a '<' whose tag was refused. Only that one byte is copied and the scan
      // goes on behind it, so in "<x><b>" the <b> still applies.
      out_.text += in[i++];
    }
    for (auto& t : open_) out_.spans[t.span].end = out_.text.size();
    // Empty spans go only now: erasing them earlier would shift the indices that open_ holds.
    std::erase_if(out_.spans, [](const TextSpan& s) { return s.begin == s.end; });
    return std::move(out_);
  }

 private:
  // True when the tag was ours and has been applied.
  bool Tag(std::string_view body) {
    if (body.starts_with('/')) return Close(Lower(body.substr(1)));
    size_t eq = body.find('=');
    // Without a '=' eq is npos, and substr then takes the whole body as the name.
    std::string name = Lower(body.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    TextSpan span;
    span.begin = out_.text.size();
    TagKind kind;
    if (name == "b" && eq == std::string_view::npos) {
      kind = TagKind::Bold;
      span.bold = true;
    } else if (name == "size" && eq != std::string_view::npos) {
      span.size = ParseSize(value, base_);
      if (!span.size) return false;
      kind = TagKind::Size;
    } else if (name == "color" && eq != std::string_view::npos) {
      span.color = ParseColor(value);
      if (!span.color) return false;
      kind = TagKind::Color;
    } else {
      return false;
    }
    // Reached only once the value has been read, so a refused tag leaves no span behind.
    out_.spans.push_back(span);
    open_.push_back({kind, out_.spans.size() - 1});
    return true;
  }

  bool Close(const std::string& name) {
    TagKind kind;
    if (name == "b")
      kind = TagKind::Bold;
    else if (name == "size")
      kind = TagKind::Size;
    else if (name == "color")
      kind = TagKind::Color;
    else
      return false;
    // Searching from the back finds the innermost: in "<size=30>a<size=40>b</size>c" the 40 ends
    // after b, and c goes on at 30.
    auto it = std::find_if(open_.rbegin(), open_.rend(), [&](const OpenTag& t) { return t.kind == kind; });
    if (it != open_.rend()) {
      out_.spans[it->span].end = out_.text.size();
      // A reverse iterator's base is the element after it, so stepping on by one first gives the
      // forward iterator to this very tag.
      open_.erase(std::next(it).base());
    }
    return true;  // a stray closing tag of ours is dropped
  }

  float base_;
  RichText out_;
  std::vector<OpenTag> open_;
};

// Length of the UTF-8 sequence starting with lead byte c; 1 for a broken byte.
size_t SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  // A stray continuation byte such as 0x80 matches none of these patterns and falls through to 1.
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

RichText ParseTags(std::string_view tagged, float base_size) { return Parser(base_size).Run(tagged); }

// A lead byte near the end may announce more bytes than are left; the cap keeps the offset within
// the string, so callers can pass it to substr or insert.
size_t ByteOffsetOfChar(std::string_view utf8, size_t chars) {
  size_t at = 0;
  for (size_t n = 0; n < chars && at < utf8.size(); ++n)
    at = std::min(utf8.size(), at + SequenceLength(static_cast<unsigned char>(utf8[at])));
  return at;
}

size_t CharCount(std::string_view utf8) {
  size_t n = 0;
  for (size_t at = 0; at < utf8.size(); ++n) at += SequenceLength(static_cast<unsigned char>(utf8[at]));
  return n;
}

std::string FirstChars(std::string_view utf8, size_t chars) {
  return std::string(utf8.substr(0, ByteOffsetOfChar(utf8, chars)));
}

}  // namespace engine::ui
