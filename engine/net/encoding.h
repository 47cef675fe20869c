// Text encodings for talking to web servers: Base64, form-style URL encoding and UTF-8 checks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

// Standard alphabet with "=" padding.
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
// Null on a character outside the alphabet or a bad length; whitespace is not accepted.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

// Form encoding of the UTF-8 bytes: letters, digits and ! ( ) * - . _ stay, a space becomes "+",
// every other byte "%" and two lower-case hex digits.
std::string UrlEncode(std::string_view text);
// The reverse; "+" is a space. Null on a broken escape.
std::optional<std::string> UrlDecode(std::string_view text);

// An ordered set of named text fields, sent as application/x-www-form-urlencoded.
struct Form {
  std::vector<std::pair<std::string, std::string>> fields;
  Form& Add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  // "a=1&b=x+y", in the order the fields were added.
  std::string Encode() const;
};

}  // namespace engine::net
