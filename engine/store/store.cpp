/*
 * Keeps typed values in a map in memory and mirrors its changes into one SQLite table. Opening
 * loads the rows into values, and the getters read only that map. A Set or Delete changes values
 * at once and notes the change in pending, which Commit writes in one transaction and empties once
 * that succeeds. The frame hook commits through CommitFrame, which also checkpoints the log now
 * and then. Destroying a Store commits, checkpoints, closes the database and then gives up the
 * lock. With no database open the same calls work on memory alone.
 */
#include "engine/store/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <limits>
#include <map>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/utf8.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// A checkpoint folds the write-ahead log back into the file. Done by us every so many commits
// (about ten seconds of a write every frame) so that SQLite never stalls a frame with its own.
constexpr int kCommitsPerCheckpoint = 600;
constexpr int64_t kNoPageLimit = 2147483646;

// The value column has no declared type, so SQLite keeps a value in the form it was bound. The
// type column tells apart what SQLite stores alike, such as an int, a long and a bool.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

using Values = std::map<std::string, StoreValue, std::less<>>;
// A pending change per key: a value to write, or nothing to delete it.
using Pending = std::map<std::string, std::optional<StoreValue>, std::less<>>;

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

// A name next to the file that nothing uses yet, so an earlier set-aside copy is never overwritten.
fs::path FreeSetAsideName(const fs::path& file) {
  std::string base = file.string() + ".unreadable-" + Timestamp();
  fs::path candidate = base;
  for (int n = 2; fs::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// 2.5 gives 2, 3.5 gives 4, and infinities give the limits. NaN is handled first because it fails
// both range tests and has no integer to be cast to.
template <class To>
To ClampToInteger(double v) {
  if (std::isnan(v)) return 0;
  double rounded = std::nearbyint(v);  // half to even in the default rounding mode
  if (rounded <= double(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  // The largest int64_t has no exact double and becomes 2^63, one too many. With > instead of >=,
  // a value of exactly 2^63 would reach the cast and overflow.
  if (rounded >= double(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return To(rounded);
}

// The value as a long when it is a number of any kind.
std::optional<int64_t> AsLong(const StoreValue& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* l = std::get_if<int64_t>(&v)) return *l;
  if (auto* f = std::get_if<float>(&v)) return ClampToInteger<int64_t>(*f);
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return std::nullopt;
}

std::optional<double> AsDouble(const StoreValue& v) {
  // Taken before AsLong, which would round 0.5 to 0.
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto l = AsLong(v)) return double(*l);
  return std::nullopt;
}

struct Statement {
  sqlite3_stmt* s = nullptr;
  ~Statement() { Finalize(); }
  void Finalize() {
    sqlite3_finalize(s);
    s = nullptr;
  }
};

}  // namespace

struct Store::Impl {
  fs::path file;
  fs::path set_aside_as;
  OpenResult result = OpenResult::MemoryOnly;
  sqlite3* db = nullptr;
  int lock_fd = -1;
  // values is the store as callers see it; pending is what the file still lacks. Set, Delete and
  // DeleteAll must change both.
  Values values;
  Pending pending;
  bool pending_clear = false;
  bool failure_reported = false;
  int commits_since_checkpoint = 0;
  Statement upsert, remove;  // prepared once: a commit is made every frame that writes

  ~Impl() {
    if (db) {
      sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
      CloseDb();
    }
    // Closing the descriptor drops the lock, so it comes after the database is closed: another
    // copy cannot get in during the last checkpoint.
    if (lock_fd >= 0) close(lock_fd);
  }

  bool Exec(const char* sql, std::string* error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
  }

  // A second running copy would interleave its commits with ours; the lock file keeps it out.
  bool Lock() {
    fs::path lock = file.string() + ".lock";
    // The lock is on a file of its own, so it still holds when SetAside renames the database. It
    // ends with the process, so a .lock file left behind blocks nobody. O_CLOEXEC keeps a program
    // started from here from inheriting it.
    lock_fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_fd < 0) return true;  // a read-only place: nothing to protect against
    return flock(lock_fd, LOCK_EX | LOCK_NB) == 0;
  }

  bool TryOpen(std::string* error) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      *error = db ? sqlite3_errmsg(db) : "cannot open";
      CloseDb();
      return false;
    }
    // SQLite does not read a file on opening it, so one that is no database fails only at these
    // statements. The order matters: the table must exist before LoadAll and Prepare use it, and
    // the check runs before rows are believed. With autocheckpoint off, the log is folded back
    // only by CommitFrame and the destructor.
    bool ok = Exec("PRAGMA journal_mode=WAL", error) && Exec("PRAGMA synchronous=NORMAL", error) &&
              Exec("PRAGMA wal_autocheckpoint=0", error) && Exec(kSchema, error) && QuickCheck(error) &&
              LoadAll(error) && Prepare(error);
    if (!ok) CloseDb();
    return ok;
  }

  bool Prepare(std::string* error) {
    if (sqlite3_prepare_v2(db, kUpsert, -1, &upsert.s, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?1", -1, &remove.s, nullptr) == SQLITE_OK)
      return true;
    *error = sqlite3_errmsg(db);
    return false;
  }

  void CloseDb() {
    // sqlite3_close refuses while prepared statements remain, so both go first. Finalizing a null
    // statement does nothing, so their destructors may run afterwards.
    upsert.Finalize();
    remove.Finalize();
    sqlite3_close(db);
    db = nullptr;
  }

  bool QuickCheck(std::string* error) {
    Statement st;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st.s, nullptr) != SQLITE_OK) {
      *error = sqlite3_errmsg(db);
      return false;
    }
    if (sqlite3_step(st.s) != SQLITE_ROW) {
      *error = sqlite3_errmsg(db);
      return false;
    }
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
    if (!text || std::strcmp(text, "ok") != 0) {
      *error = text ? text : "damaged";
      return false;
    }
    return true;
  }

  bool LoadAll(std::string* error) {
    Statement st;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st.s, nullptr) != SQLITE_OK) {
      *error = sqlite3_errmsg(db);
      return false;
    }
    int rc;
    size_t skipped = 0;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
      auto key = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
      // A row skipped below stays in the file but not in values: Has is false and Delete passes it
      // over, while a Set of its key or DeleteAll replaces or removes it.
      auto value = ReadValue(st.s);
      if (key && value)
        values.emplace(key, std::move(*value));
      else
        ++skipped;
    }
    // The loop also ends on a read error. The rows read so far are dropped, so a failed load
    // leaves no partial store.
    if (rc != SQLITE_DONE) {
      *error = sqlite3_errmsg(db);
      values.clear();
      return false;
    }
    if (skipped)
      log::Warn("store: {} entries of {} have an unknown form and were left alone", skipped, file.string());
    return true;
  }

  // A number that is no number (a NaN is kept as NULL, an infinity as itself, a double beyond a float's
  // range) would put the player nowhere or a volume at infinity: such a row is of no form we know.
  static std::optional<StoreValue> FiniteFloat(sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 2) == SQLITE_NULL) return std::nullopt;
    double v = sqlite3_column_double(s, 2);
    if (!std::isfinite(v) || std::abs(v) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return StoreValue(float(v));
  }

  static std::optional<StoreValue> ReadValue(sqlite3_stmt* s) {
    switch (StoreType(sqlite3_column_int(s, 1))) {
      case StoreType::Int:
        return StoreValue(int32_t(sqlite3_column_int(s, 2)));
      case StoreType::Long:
        return StoreValue(int64_t(sqlite3_column_int64(s, 2)));
      case StoreType::Float:
        return FiniteFloat(s);
      case StoreType::Bool:
        return StoreValue(sqlite3_column_int(s, 2) != 0);
      case StoreType::String: {
        // Every text the game writes is UTF-8; bytes that are not would reach the text shaper as they are.
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
        // The length is asked for after the text, since fetching the text may convert the value.
        // Using it keeps zero bytes inside a string.
        std::string_view bytes(text ? text : "", text ? size_t(sqlite3_column_bytes(s, 2)) : 0);
        if (!IsValidUtf8(bytes)) return std::nullopt;
        return StoreValue(std::string(bytes));
      }
      case StoreType::Vector: {
        if (sqlite3_column_bytes(s, 2) != int(sizeof(float) * 3)) return std::nullopt;
        float xyz[3];
        std::memcpy(xyz, sqlite3_column_blob(s, 2), sizeof xyz);
        if (!std::all_of(std::begin(xyz), std::end(xyz), [](float f) { return std::isfinite(f); }))
          return std::nullopt;
        return StoreValue(Vec3(xyz[0], xyz[1], xyz[2]));
      }
    }
    // A type number outside StoreType, such as 9, matches no case and ends here; LoadAll counts
    // the row as skipped.
    return std::nullopt;
  }

  void SetAside(const std::string& why) {
    set_aside_as = FreeSetAsideName(file);
    std::error_code ec;
    fs::rename(file, set_aside_as, ec);
    // SQLite finds the log by the database's name. Left behind, the old log would be taken for the
    // new file's, and the copy would lose commits not yet folded in.
    for (const char* side : {"-wal", "-shm"}) {
      fs::path p = file.string() + side;
      if (fs::exists(p)) fs::rename(p, set_aside_as.string() + side, ec);
    }
    log::Error("The saved game {} could not be read ({}). It was kept as {} and a new one was started.",
               file.string(), why, set_aside_as.string());
  }

  void Open() {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (!Lock()) {
      // db stays null, so this store starts empty, accepts values in memory and never touches the
      // other copy's file.
      result = OpenResult::InUse;
      log::Error("The saved game {} is in use by another running copy of the game.", file.string());
      return;
    }
    // Asked before TryOpen, which creates a missing file; afterwards Opened and Created could not
    // be told apart.
    bool existed = fs::exists(file);
    std::string error;
    if (TryOpen(&error)) {
      result = existed ? OpenResult::Opened : OpenResult::Created;
      return;
    }
    if (existed) {
      SetAside(error);
      if (TryOpen(&error)) {
        result = OpenResult::SetAside;
        return;
      }
    }
    result = OpenResult::MemoryOnly;
    log::Error("The game cannot be saved to {} ({}); progress lasts until the game is closed.", file.string(),
               error);
  }

  bool Bind(sqlite3_stmt* s, const std::string& key, const StoreValue& v) {
    // SQLITE_STATIC means SQLite does not copy the bytes. The key and value live in pending, which
    // stays unchanged until the step below is done.
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    // The variant's index is saved as the type and read back as a StoreType, so both must list
    // their types in the same order: a float is 2 in each. Reordering them would make existing
    // files read wrongly.
    sqlite3_bind_int(s, 2, int(v.index()));
    std::visit(
        [&](auto&& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, bool>) {
            sqlite3_bind_int(s, 3, int(x));
          } else if constexpr (std::is_same_v<T, int64_t>) {
            sqlite3_bind_int64(s, 3, x);
          } else if constexpr (std::is_same_v<T, float>) {
            sqlite3_bind_double(s, 3, x);
          } else if constexpr (std::is_same_v<T, std::string>) {
            sqlite3_bind_text(s, 3, x.data(), int(x.size()), SQLITE_STATIC);
          } else {
            float xyz[3] = {x.x, x.y, x.z};
            // xyz is gone before the statement is stepped, so SQLite must take its own copy.
            sqlite3_bind_blob(s, 3, xyz, sizeof xyz, SQLITE_TRANSIENT);
          }
        },
        v);
    return sqlite3_step(s) == SQLITE_DONE;
  }

  bool WritePending(std::string* error) {
    // Comes first, because pending holds only changes made after DeleteAll; the other way round
    // they would be wiped.
    if (pending_clear && !Exec("DELETE FROM kv", error)) return false;
    for (auto& [key, change] : pending) {
      sqlite3_stmt* s = change ? upsert.s : remove.s;
      bool ok = change ? Bind(s, key, *change)
                       : (sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC),
                          sqlite3_step(s) == SQLITE_DONE);
      if (!ok) *error = sqlite3_errmsg(db);
      // A stepped statement takes no new bindings until it is reset. This is done on failure too,
      // so the statement is ready for the next attempt.
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      if (!ok) return false;
    }
    return true;
  }

  bool Commit() {
    if (!pending_clear && pending.empty()) return true;
    if (!db) {  // memory only: the values stay readable, there is nothing to write them to
      pending.clear();
      pending_clear = false;
      return true;
    }
    std::string error;
    bool ok = Exec("BEGIN IMMEDIATE", &error) && WritePending(&error) && Exec("COMMIT", &error);
    if (!ok) {
      // Undoes a partly written batch; pending is kept whole, so the next commit repeats it. If
      // BEGIN itself failed there is nothing to roll back, and that error is ignored.
      Exec("ROLLBACK", nullptr);
      if (!failure_reported)
        log::Error("The game could not be saved to {} ({}); it will keep trying.", file.string(), error);
      failure_reported = true;
      return false;
    }
    if (failure_reported) log::Info("The game was saved to {} again.", file.string());
    failure_reported = false;
    pending.clear();
    pending_clear = false;
    ++commits_since_checkpoint;
    return true;
  }

  void Set(std::string_view key, StoreValue v) {
    // Copied here before v is moved into values below. Setting a key to 5 and then 7 in one frame
    // leaves one change, 7, and a Set replaces a waiting delete.
    pending.insert_or_assign(std::string(key), v);
    values.insert_or_assign(std::string(key), std::move(v));
  }

  const StoreValue* Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
  }
};

Store::Store(fs::path file) : impl_(std::make_unique<Impl>()) {
  impl_->file = std::move(file);
  impl_->Open();
}

Store::~Store() { impl_->Commit(); }

Store::OpenResult Store::open_result() const { return impl_->result; }
const fs::path& Store::file() const { return impl_->file; }
const fs::path& Store::set_aside_as() const { return impl_->set_aside_as; }

void Store::SetInt(std::string_view key, int32_t v) { impl_->Set(key, v); }
void Store::SetLong(std::string_view key, int64_t v) { impl_->Set(key, v); }
void Store::SetFloat(std::string_view key, float v) { impl_->Set(key, v); }
void Store::SetString(std::string_view key, std::string_view v) { impl_->Set(key, std::string(v)); }
void Store::SetBool(std::string_view key, bool v) { impl_->Set(key, v); }
void Store::SetVector(std::string_view key, Vec3 v) { impl_->Set(key, v); }

int32_t Store::GetInt(std::string_view key, int32_t def) const {
  auto* v = impl_->Find(key);
  if (!v) return def;
  if (auto* f = std::get_if<float>(v)) return ClampToInteger<int32_t>(*f);
  auto l = AsLong(*v);
  // A long of 3000000000 gives 2147483647 rather than wrapping round to a negative number.
  return l ? int32_t(std::clamp<int64_t>(*l, INT32_MIN, INT32_MAX)) : def;
}

int64_t Store::GetLong(std::string_view key, int64_t def) const {
  auto* v = impl_->Find(key);
  return v ? AsLong(*v).value_or(def) : def;
}

float Store::GetFloat(std::string_view key, float def) const {
  auto* v = impl_->Find(key);
  return v ? float(AsDouble(*v).value_or(def)) : def;
}

std::string Store::GetString(std::string_view key, std::string_view def) const {
  auto* v = impl_->Find(key);
  auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

bool Store::GetBool(std::string_view key, bool def) const {
  auto* v = impl_->Find(key);
  auto l = v ? AsLong(*v) : std::nullopt;
  // A float is tested as it is: 0.4 is true, though AsLong would round it to 0.
  if (auto* f = v ? std::get_if<float>(v) : nullptr) return *f != 0;
  return l ? *l != 0 : def;
}

Vec3 Store::GetVector(std::string_view key, Vec3 def) const {
  auto* v = impl_->Find(key);
  auto* vec = v ? std::get_if<Vec3>(v) : nullptr;
  return vec ? *vec : def;
}

std::optional<StoreType> Store::TypeOf(std::string_view key) const {
  auto* v = impl_->Find(key);
  return v ? std::optional(StoreType(v->index())) : std::nullopt;
}

std::optional<StoreValue> Store::Value(std::string_view key) const {
  auto* v = impl_->Find(key);
  return v ? std::optional(*v) : std::nullopt;
}

bool Store::Has(std::string_view key) const { return impl_->Find(key) != nullptr; }

void Store::Delete(std::string_view key) {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return;
  impl_->values.erase(it);
  // Replaces a Set still waiting for this key. If the key never reached the file, the DELETE
  // matches no row and still succeeds.
  impl_->pending.insert_or_assign(std::string(key), std::nullopt);
}

void Store::DeleteAll() {
  impl_->values.clear();
  // Changes noted before the clear no longer matter; those made after it collect here and are
  // written once the table is emptied.
  impl_->pending.clear();
  impl_->pending_clear = true;
}

size_t Store::size() const { return impl_->values.size(); }

bool Store::Save() { return impl_->Commit(); }

void Store::CommitFrame() {
  impl_->Commit();
  // Only commits that wrote something are counted, those from Save included, so idle frames bring
  // no checkpoint nearer. PASSIVE folds back what it can without waiting for other connections.
  if (impl_->db && impl_->commits_since_checkpoint >= kCommitsPerCheckpoint) {
    impl_->Exec("PRAGMA wal_checkpoint(PASSIVE)", nullptr);
    impl_->commits_since_checkpoint = 0;
  }
}

bool Store::HasPending() const { return impl_->pending_clear || !impl_->pending.empty(); }

void Store::LimitFileSize(int64_t bytes) {
  if (!impl_->db) return;
  int64_t page = 4096;
  {
    Statement st;
    if (sqlite3_prepare_v2(impl_->db, "PRAGMA page_size", -1, &st.s, nullptr) == SQLITE_OK &&
        sqlite3_step(st.s) == SQLITE_ROW)
      page = sqlite3_column_int64(st.s, 0);
  }
  // Rounds down to whole pages but to at least one: with pages of 4096 bytes, 10000 bytes allow 2.
  // Once the cap is reached, a commit that needs more pages fails and its changes stay pending.
  int64_t pages = bytes > 0 ? std::max<int64_t>(1, bytes / page) : kNoPageLimit;
  impl_->Exec(("PRAGMA max_page_count=" + std::to_string(pages)).c_str(), nullptr);
}

namespace store {
namespace {
std::unique_ptr<Store>& Process() {
  static std::unique_ptr<Store> s;
  return s;
}
}  // namespace

Store& Open(fs::path file) {
  // The old store must go before the new one is made: it commits and drops its lock. Otherwise
  // reopening the same file would find it locked by ourselves and give InUse. References from an
  // earlier Open end here.
  Process().reset();
  Process() = std::make_unique<Store>(std::move(file));
  return *Process();
}

Store* Current() { return Process().get(); }

fs::path DefaultFile() {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"))
    base = fs::path(home) / ".local" / "share";
  return base / "zelmorix" / "save.db";
}

void Close() { Process().reset(); }

}  // namespace store

void InstallStoreHooks() {
  // Current is looked up in each frame, so the hook may be installed before Open and does nothing
  // after Close.
  AddPhaseHook(Phase::StoreCommit, "store commit", [] {
    if (auto* s = store::Current()) s->CommitFrame();
  });
}

}  // namespace engine
