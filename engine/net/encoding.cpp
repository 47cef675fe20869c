/*
 * Converts between raw bytes and the text forms used in web requests. The decoders return null at
 * the first malformed piece rather than a partial result. Base64 goes through a 24-bit group of
 * three bytes and four characters, while the URL functions work byte by byte and Form::Encode
 * joins their output into one body. Nothing here keeps state beyond constant tables.
 */
#include "engine/net/encoding.h"

#include <array>
#include <charconv>

namespace engine::net {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

constexpr std::array<int, 256> MakeBase64Values() {
  std::array<int, 256> values{};
  // Zero is the value of 'A', so unused entries need their own marker. With 256 entries, any byte
  // can be an index.
  for (auto& v : values) v = kNotBase64;
  for (size_t i = 0; i < kBase64Alphabet.size(); ++i) values[uint8_t(kBase64Alphabet[i])] = int(i);
  return values;
}
constexpr auto kBase64Values = MakeBase64Values();

bool StaysInUrl(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!()*-._").find(char(c)) != std::string_view::npos;
}

// Two hex digits, either case; nothing else (no sign, no prefix).
std::optional<char> HexByte(std::string_view two) {
  unsigned value = 0;
  auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
  // The end check rejects "4g", where parsing stops after one digit, and the size check rejects an
  // escape cut off by the end of the text.
  if (two.size() != 2 || ec != std::errc() || end != two.data() + 2) return std::nullopt;
  return char(value);
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t n = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
    for (int shift : {18, 12, 6, 0}) out += kBase64Alphabet[(n >> shift) & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest == 0) return out;
  // One or two bytes remain, placed at the top of the group with zero bits below: "M" becomes
  // "TQ==" and "Ma" becomes "TWE=".
  uint32_t n = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
  out += kBase64Alphabet[(n >> 18) & 63];
  out += kBase64Alphabet[(n >> 12) & 63];
  out += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
  out += '=';
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  return Base64Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    uint32_t n = 0;
    for (size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      // Only the counted places at the very end may hold "="; anywhere else the table rejects it.
      // "TQ==" has two such places, so its group yields one byte, and a group with one yields two.
      bool pad_slot = last && j >= 4 - padding;
      int v = pad_slot ? (c == '=' ? 0 : kNotBase64) : kBase64Values[uint8_t(c)];
      if (v == kNotBase64) return std::nullopt;
      n = n << 6 | uint32_t(v);
    }
    out.push_back(uint8_t(n >> 16));
    if (!last || padding < 2) out.push_back(uint8_t(n >> 8));
    if (!last || padding < 1) out.push_back(uint8_t(n));
  }
  return out;
}

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 127. A literal "+" becomes
  // "%2b", which keeps it apart from the "+" that stands for a space.
  for (unsigned char c : text) {
    if (StaysInUrl(c)) {
      out += char(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> UrlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // A "%" at the very end gives an empty substr, not an exception, and HexByte then refuses
      // it.
      auto byte = HexByte(text.substr(i + 1, 2));
      if (!byte) return std::nullopt;
      out += *byte;
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Form::Encode() const {
  std::string out;
  for (auto& [name, value] : fields) {
    // Even an empty name and value leave "=" behind, so an empty result here means the first
    // field. "&" and "=" inside fields are escaped and cannot be mistaken for separators.
    if (!out.empty()) out += '&';
    out += UrlEncode(name);
    out += '=';
    out += UrlEncode(value);
  }
  return out;
}

}  // namespace engine::net
