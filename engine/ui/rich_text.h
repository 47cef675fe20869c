// The tags our texts carry: nested <size=N>, <color=#RRGGBB(AA)> and <b>. A tag we do not know, or a
// known one with a value we cannot read, stays in the text as it stands; an unclosed tag runs to the
// end; a closing tag with nothing open is dropped. Lengths count characters (code points), not bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

// One run of styled text, in byte offsets into RichText::text (what the text renderer needs).
struct TextSpan {
  size_t begin = 0, end = 0;
  std::optional<float> size;  // canvas units; a percentage is resolved against the base size
  std::optional<Color> color;
  bool bold = false;
  bool underline = false;  // not a tag: the text field marks its composition with it
};

struct RichText {
  std::string text;             // what is shown, tags removed
  std::vector<TextSpan> spans;  // in order of opening; later ones win where they overlap
};

// base_size resolves <size=150%>.
RichText ParseTags(std::string_view tagged, float base_size = 20);

// Code points in a UTF-8 string; a broken byte counts as one character.
size_t CharCount(std::string_view utf8);
// Byte offset of the character at index `chars` (clamped to the end).
size_t ByteOffsetOfChar(std::string_view utf8, size_t chars);
// The first `chars` characters.
std::string FirstChars(std::string_view utf8, size_t chars);

}  // namespace engine::ui
