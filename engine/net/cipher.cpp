/*
 * Turns bytes or text into CBC-chained ciphertext and back, building the cipher up from its byte
 * arithmetic to the text calls. Both CBC functions check sizes first, expand the key into one
 * schedule, then walk the data a 32-byte block at a time, carrying each ciphertext block into the
 * next step. The two block functions work in place, and one undoes the other step by step. The
 * Base64 pair wraps the CBC pair and passes a null result on.
 */
#include "engine/net/cipher.h"

#include <cstring>

#include "engine/net/encoding.h"

namespace engine::net {
namespace {

constexpr int kColumns = 8;  // 32-bit words in a block
constexpr int kKeyWords = 8;
constexpr int kRounds = 14;
// One round key is added before the first round, so 14 rounds need 15 keys of 8 words: 120 words,
// or 480 bytes.
constexpr int kScheduleWords = kColumns * (kRounds + 1);
// How far row r moves left with eight columns; the 128-bit cipher moves 0, 1, 2, 3.
constexpr std::array<int, 4> kRowShift = {0, 1, 3, 4};

using Block = std::array<uint8_t, kRijndaelBlockBytes>;  // column-major: byte 4*c + r
using Schedule = std::array<uint8_t, 4 * kScheduleWords>;

// Doubles in GF(2^8): a bit shifted out at the top is folded back in with 0x1B, so 0x80 gives 0x1B
// while 0x40 simply gives 0x80.
constexpr uint8_t Xtime(uint8_t a) { return uint8_t((a << 1) ^ ((a & 0x80) ? 0x1B : 0)); }

// Shift-and-add with XOR as the addition: 3 times 7 is 3 ^ 6 ^ 12 = 9.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (; b; b >>= 1, a = Xtime(a))
    if (b & 1) product ^= a;
  return product;
}

// The S-box is the multiplicative inverse in GF(2^8) followed by the affine map.
constexpr std::array<uint8_t, 256> MakeSbox() {
  std::array<uint8_t, 256> box{};
  for (int x = 0; x < 256; ++x) {
    uint8_t inverse = 0;
    // Zero has no inverse, so the search is skipped for x = 0 and the inverse stays 0, which makes
    // box[0] 0x63.
    for (int y = 1; y < 256 && x; ++y)
      if (Multiply(uint8_t(x), uint8_t(y)) == 1) inverse = uint8_t(y);
    uint8_t s = inverse;
    // The cast drops the bits above the eighth, which makes each term a left rotation. For x = 1
    // the terms give 0x1F, and the final XOR gives 0x7C.
    for (int shift = 1; shift <= 4; ++shift) s ^= uint8_t((inverse << shift) | (inverse >> (8 - shift)));
    box[size_t(x)] = uint8_t(s ^ 0x63);
  }
  return box;
}

constexpr std::array<uint8_t, 256> Invert(const std::array<uint8_t, 256>& box) {
  std::array<uint8_t, 256> inv{};
  // Fills every entry exactly once because the S-box is a permutation.
  for (int x = 0; x < 256; ++x) inv[box[size_t(x)]] = uint8_t(x);
  return inv;
}

const std::array<uint8_t, 256> kSbox = MakeSbox();
// Built from kSbox, so it has to stay defined after it.
const std::array<uint8_t, 256> kInverseSbox = Invert(kSbox);

void Wipe(void* p, size_t n) {
  // A volatile pointer keeps the compiler from dropping the stores as dead.
  volatile uint8_t* v = static_cast<volatile uint8_t*>(p);
  while (n--) *v++ = 0;
}

// Copies 32 key bytes without a check, so callers test the key size first. The result is as secret
// as the key, and the caller wipes it.
Schedule ExpandKey(std::span<const uint8_t> key) {
  Schedule w{};
  std::memcpy(w.data(), key.data(), kRijndaelKeyBytes);
  uint8_t rcon = 1;
  for (int i = kKeyWords; i < kScheduleWords; ++i) {
    std::array<uint8_t, 4> t;
    std::memcpy(t.data(), &w[size_t(4 * (i - 1))], 4);
    // Every eighth word is rotated, substituted and given the round constant; the word halfway
    // between is only substituted. The constant doubles each time: 1, 2, 4 up to 0x80, then 0x1B.
    if (i % kKeyWords == 0) {
      t = {uint8_t(kSbox[t[1]] ^ rcon), kSbox[t[2]], kSbox[t[3]], kSbox[t[0]]};
      rcon = Xtime(rcon);
    } else if (i % kKeyWords == 4) {
      for (auto& b : t) b = kSbox[b];
    }
    for (int j = 0; j < 4; ++j) w[size_t(4 * i + j)] = w[size_t(4 * (i - kKeyWords) + j)] ^ t[size_t(j)];
    Wipe(t.data(), t.size());
  }
  return w;
}

void AddRoundKey(Block& s, const Schedule& w, int round) {
  for (size_t i = 0; i < s.size(); ++i) s[i] ^= w[size_t(round) * kRijndaelBlockBytes + i];
}

// The row is copied first because the writes would overwrite bytes still to be read. Adding
// kColumns keeps the inverse index from going negative: row 3, column 0 reads from (0 - 4 + 8) % 8
// = 4.
void ShiftRows(Block& s, bool inverse) {
  for (int r = 1; r < 4; ++r) {
    std::array<uint8_t, kColumns> row;
    for (int c = 0; c < kColumns; ++c) row[size_t(c)] = s[size_t(4 * c + r)];
    for (int c = 0; c < kColumns; ++c) {
      int from =
          inverse ? (c - kRowShift[size_t(r)] + kColumns) % kColumns : (c + kRowShift[size_t(r)]) % kColumns;
      s[size_t(4 * c + r)] = row[size_t(from)];
    }
  }
}

// Output byte r uses the same four factors, started at input byte r: byte 0 is 2*a0 ^ 3*a1 ^ a2 ^
// a3. The inverse factors undo the forward ones.
void MixColumns(Block& s, bool inverse) {
  const std::array<uint8_t, 4> m =
      inverse ? std::array<uint8_t, 4>{14, 11, 13, 9} : std::array<uint8_t, 4>{2, 3, 1, 1};
  for (int c = 0; c < kColumns; ++c) {
    uint8_t* col = &s[size_t(4 * c)];
    std::array<uint8_t, 4> a = {col[0], col[1], col[2], col[3]};
    for (int r = 0; r < 4; ++r) {
      uint8_t v = 0;
      for (int k = 0; k < 4; ++k) v ^= Multiply(a[size_t((r + k) % 4)], m[size_t(k)]);
      col[r] = v;
    }
  }
}

void EncryptBlock(Block& s, const Schedule& w) {
  AddRoundKey(s, w, 0);
  for (int round = 1; round <= kRounds; ++round) {
    for (auto& b : s) b = kSbox[b];
    ShiftRows(s, false);
    if (round != kRounds) MixColumns(s, false);
    AddRoundKey(s, w, round);
  }
}

// Runs the steps of EncryptBlock backwards. The round key must come off before the columns are
// unmixed, and round 0 has no unmixing because the last encryption round did no mixing.
void DecryptBlock(Block& s, const Schedule& w) {
  AddRoundKey(s, w, kRounds);
  for (int round = kRounds - 1; round >= 0; --round) {
    ShiftRows(s, true);
    for (auto& b : s) b = kInverseSbox[b];
    AddRoundKey(s, w, round);
    if (round != 0) MixColumns(s, true);
  }
}

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::vector<uint8_t>> EncryptCbc(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv) {
  if (key.size() != kRijndaelKeyBytes || iv.size() != kRijndaelBlockBytes) return std::nullopt;
  Schedule w = ExpandKey(key);
  // Rounds up: 0 bytes make 0 blocks, 1 to 32 make one, 33 make two. The zero-filled buffer
  // supplies the padding, and the plaintext in it is then encrypted in place.
  size_t blocks = (plain.size() + kRijndaelBlockBytes - 1) / kRijndaelBlockBytes;
  std::vector<uint8_t> out(blocks * kRijndaelBlockBytes, 0);
  if (!plain.empty()) std::memcpy(out.data(), plain.data(), plain.size());
  Block chain;
  std::memcpy(chain.data(), iv.data(), chain.size());
  for (size_t b = 0; b < blocks; ++b) {
    uint8_t* p = &out[b * kRijndaelBlockBytes];
    // The chain starts as the IV and afterwards holds the last ciphertext block, so blocks have to
    // be encrypted in order.
    for (size_t i = 0; i < chain.size(); ++i) chain[i] ^= p[i];
    EncryptBlock(chain, w);
    std::memcpy(p, chain.data(), chain.size());
  }
  Wipe(w.data(), w.size());
  Wipe(chain.data(), chain.size());
  return out;
}

std::optional<std::vector<uint8_t>> DecryptCbc(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                               std::span<const uint8_t> iv) {
  if (key.size() != kRijndaelKeyBytes || iv.size() != kRijndaelBlockBytes) return std::nullopt;
  if (cipher.size() % kRijndaelBlockBytes != 0) return std::nullopt;
  Schedule w = ExpandKey(key);
  std::vector<uint8_t> out(cipher.begin(), cipher.end());
  Block previous;
  std::memcpy(previous.data(), iv.data(), previous.size());
  for (size_t b = 0; b < out.size(); b += kRijndaelBlockBytes) {
    Block s;
    std::memcpy(s.data(), &out[b], s.size());
    // Saved before decryption overwrites it, since the next block is XORed with this ciphertext,
    // not with its plaintext.
    Block this_cipher = s;
    DecryptBlock(s, w);
    for (size_t i = 0; i < s.size(); ++i) out[b + i] = s[i] ^ previous[i];
    previous = this_cipher;
    Wipe(s.data(), s.size());
  }
  Wipe(w.data(), w.size());
  return out;
}

// Key and IV texts are measured in bytes, not characters: each must be exactly 32 bytes long, and
// a letter such as "é" counts as two in UTF-8.
std::optional<std::string> EncryptToBase64(std::string_view message, std::string_view key_text,
                                           std::string_view iv_text) {
  auto cipher = EncryptCbc(Bytes(message), Bytes(key_text), Bytes(iv_text));
  if (!cipher) return std::nullopt;
  return Base64Encode(*cipher);
}

std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key_text,
                                             std::string_view iv_text) {
  auto cipher = Base64Decode(base64);
  if (!cipher) return std::nullopt;
  auto plain = DecryptCbc(*cipher, Bytes(key_text), Bytes(iv_text));
  if (!plain) return std::nullopt;
  while (!plain->empty() && plain->back() == 0) plain->pop_back();
  return std::string(plain->begin(), plain->end());
}

}  // namespace engine::net
