// The block cipher our web server reads: Rijndael with 256-bit blocks and a 256-bit key (14 rounds),
// in CBC mode with zero padding. Written here because no library we keep has the 256-bit block.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

constexpr size_t kRijndaelBlockBytes = 32;
constexpr size_t kRijndaelKeyBytes = 32;

// Pads with zero bytes up to a whole block (nothing when it already is one; empty stays empty).
// Null when the key or the IV is not 32 bytes. The expanded key is wiped before returning.
std::optional<std::vector<uint8_t>> EncryptCbc(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv);
// Gives the padded plaintext back, zero bytes included. Null on a bad key, IV or length.
std::optional<std::vector<uint8_t>> DecryptCbc(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv);

// The text form: the key and IV are the UTF-8 bytes of their texts, the result is Base64.
std::optional<std::string> EncryptToBase64(std::string_view message, std::string_view key_text,
                                           std::string_view iv_text);
// The server's side: Base64 in, the message with its padding zeros stripped out.
std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key_text,
                                             std::string_view iv_text);

}  // namespace engine::net
