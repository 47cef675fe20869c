// Every key the game keeps in the store: its type, what its readers get when it is absent, and who
// writes it. Reads check their key against it, so a misspelt key shows in the log instead of reading
// as absent for ever. Keys are case-sensitive and used exactly as listed.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/store/store.h"

namespace Com {

struct StoredKey {
  std::string_view key;
  engine::StoreType type;
  std::string_view absent;   // what readers get when it is absent ("" : none reads it)
  std::string_view writers;  // topics that write it
};

// Keys built at run time: prefix + something + suffix.
struct StoredKeyPattern {
  std::string_view prefix;
  std::string_view suffix;
  engine::StoreType type;
  std::string_view writers;
};

std::span<const StoredKey> KeyTable();
std::span<const StoredKeyPattern> KeyPatterns();
// The row of a fixed key; none for a key built at run time or unknown.
std::optional<StoredKey> FindStoredKey(std::string_view key);
// A listed key or one that a pattern builds.
bool IsKnownKey(std::string_view key);
// Says once per key in the log when it is neither.
void CheckKey(std::string_view key);

}  // namespace Com
