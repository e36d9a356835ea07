#include "engine/PrefsStore.h"

#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/Log.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// Kind numbers as written in the file; they are part of the save format, never renumber them.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;
constexpr int kSchemaVersion = 1;

bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  // Floats compare by bits so a NaN written every frame does not count as a change each time.
  if (auto* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

// Why a file could not be used as a store: its content (move it aside and start fresh) or the
// place itself (unwritable folder, a directory in the way: nothing to move, run from memory).
enum class OpenFailure { None, BadContent, BadPlace };

// A file SQLite calls malformed, or one it cannot read or write back, is damaged: its values can
// no longer be trusted or kept, at open or at any later commit. A full disk, a lock or a
// read-only folder is not damage: the file itself is fine and a later try may succeed.
bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
      return true;
    default:
      return false;
  }
}

OpenFailure Classify(int rc) { return IsDamage(rc) ? OpenFailure::BadContent : OpenFailure::BadPlace; }

std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

struct PrefsStore::Impl {
  std::filesystem::path file;
  std::optional<std::filesystem::path> movedAside;
  sqlite3* db = nullptr;
  // Prepared once: parsing SQL every frame would cost more than the writes.
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;

  std::unordered_map<std::string, Value> values;
  // Keys changed since the last commit; their current value (or absence) is in `values`.
  std::unordered_set<std::string> changedKeys;
  bool clearAll = false;
  bool ignoredRows = false;  // unreadable rows left in the file; DeleteAll must still clear them
  bool commitFailedLogged = false;

  bool dirty() const { return clearAll || !changedKeys.empty(); }

  ~Impl() { Close(); }

  // `damaged`: the file is about to be moved aside, so closing must not fold the WAL into it; the
  // two go aside exactly as they were when the damage showed.
  void Close(bool damaged = false) {
    for (sqlite3_stmt** st : {&begin, &commit, &upsert, &remove}) {
      sqlite3_finalize(*st);
      *st = nullptr;
    }
    if (db && damaged) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  std::string LastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  void Open() {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    std::string why;
    OpenFailure failure = CheckLength(why);
    if (failure == OpenFailure::None) failure = TryOpen(why);
    if (failure == OpenFailure::BadContent) {
      Close(/*damaged=*/true);
      MoveAside(why, "cannot be opened as a store");
      if (!movedAside) {
        values.clear();
        Log().error("prefs: {} is unusable and could not be moved aside; keeping preferences in memory",
                    file.string());
        return;
      }
      failure = TryOpen(why);
    }
    if (failure != OpenFailure::None) {
      Close();
      values.clear();
      Log().error("prefs: cannot open {} ({}); keeping preferences in memory only", file.string(), why);
    }
  }

  // A SQLite file is always a whole number of pages, and its header says how many. A file cut
  // short mostly fails that, even where the pages it kept look sound and the missing bytes held
  // nothing SQLite could miss (the tail of a page's last value), and it is found before SQLite
  // touches the file. Only a file standing alone is judged so: beside a WAL or a journal that
  // holds something, a crash part way through writing it back is repaired from that file.
  OpenFailure CheckLength(std::string& why) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* side : {"-wal", "-journal"}) {
      fs::path p = file;
      p += side;
      if (fs::exists(p, ec) && fs::file_size(p, ec) > 0) return OpenFailure::None;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    unsigned char header[100] = {};
    std::ifstream in(file, std::ios::binary);
    if (ec || size < sizeof header || !in.read(reinterpret_cast<char*>(header), sizeof header))
      return OpenFailure::None;
    // Anything that is not a SQLite header is SQLite's to refuse, with its own words.
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return OpenFailure::None;
    const uint32_t pageSize = header[16] == 0 && header[17] == 1 ? 65536u : (header[16] << 8 | header[17]);
    if (pageSize < 512 || !std::has_single_bit(pageSize)) return OpenFailure::None;
    auto word = [&](int at) {
      return uint32_t{header[at]} << 24 | uint32_t{header[at + 1]} << 16 | uint32_t{header[at + 2]} << 8 |
             header[at + 3];
    };
    // The page count is the header's word only while the change counter matches the one stored
    // with it; older writers left it stale.
    const uint64_t pages = word(24) == word(92) ? word(28) : 0;
    if (size % pageSize != 0 || size < pages * pageSize) {
      why = "cut short: " + std::to_string(size) + " bytes, " +
            (size % pageSize != 0 ? "not a whole number of " + std::to_string(pageSize) + "-byte pages"
                                  : "its header says " + std::to_string(pages * pageSize));
      return OpenFailure::BadContent;
    }
    return OpenFailure::None;
  }

  OpenFailure TryOpen(std::string& why) {
    values.clear();
    ignoredRows = false;
    // The store lives on the game thread only, so SQLite's own locking is not needed.
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
      why = LastError();
      return Classify(rc);
    }
    sqlite3_extended_result_codes(db, 1);
    // Look before writing anything, so a file that is not ours is moved aside byte for byte.
    bool empty = false;
    if (OpenFailure f = CheckSchema(empty, why); f != OpenFailure::None) return f;
    // WAL with synchronous=NORMAL: a commit is in the OS once COMMIT returns, so a killed process
    // keeps every committed frame; only a power cut may lose the last few. It keeps the
    // end-of-frame commit well inside its budget, which fsync on every frame would not.
    if ((rc = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        (rc = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK ||
        (empty && (rc = CreateSchema()) != SQLITE_OK)) {
      why = LastError();
      return Classify(rc);
    }
    if (OpenFailure f = Load(why); f != OpenFailure::None) return f;
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&upsert,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&remove, "DELETE FROM prefs WHERE key = ?1"},
    };
    for (auto [st, sql] : statements) {
      if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) != SQLITE_OK) {
        why = LastError();
        return OpenFailure::BadPlace;
      }
    }
    return OpenFailure::None;
  }

  // An empty database becomes a store; one with our table is used; anything else is another
  // program's file (or an old format) and is not ours to touch.
  OpenFailure CheckSchema(bool& empty, std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
      why = LastError();
      return Classify(rc);
    }
    int tables = 0;
    bool hasPrefs = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      ++tables;
      hasPrefs |= std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "prefs";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
      why = LastError();
      return Classify(rc);
    }
    empty = tables == 0;
    if (empty) return OpenFailure::None;
    if (!hasPrefs) {
      why = "no prefs table";
      return OpenFailure::BadContent;
    }
    if (UserVersion() != kSchemaVersion) {
      why = "unknown store version " + std::to_string(UserVersion());
      return OpenFailure::BadContent;
    }
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &st, nullptr);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
      why = LastError();
      return OpenFailure::BadContent;  // our table name, not our columns
    }
    return CheckIntegrity(why);
  }

  // A file cut short (a copy or a disk that stopped part way) still has a sound first page, so it
  // opens and reads as a store with rows missing; only walking every page shows it. The quick
  // check walks them all and is enough here: the one table is its own index, so the full
  // check's index comparison has nothing to compare. A store is a few pages, so this is cheap.
  OpenFailure CheckIntegrity(std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
      why = LastError();
      return Classify(rc);
    }
    std::string verdict;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (verdict.empty() && text) verdict = text;  // the first problem names the damage well enough
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
      why = LastError();
      return IsDamage(rc) ? OpenFailure::BadContent : OpenFailure::BadPlace;
    }
    if (verdict != "ok") {
      why = "integrity check: " + (verdict.empty() ? std::string("no verdict") : verdict);
      return OpenFailure::BadContent;
    }
    return OpenFailure::None;
  }

  int CreateSchema() {
    // One transaction, so a store killed while being created is never half a schema.
    const std::string sql =
        "BEGIN; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID; "
        "PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
    int rc = Exec(sql.c_str());
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) Exec("ROLLBACK");
    return rc;
  }

  int UserVersion() {
    sqlite3_stmt* st = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return version;
  }

  OpenFailure Load(std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
      why = LastError();
      return Classify(rc);
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                      static_cast<size_t>(sqlite3_column_bytes(st, 0)));
      int kind = sqlite3_column_int(st, 1);
      if (kind == kKindInt) {
        sqlite3_int64 v = sqlite3_column_int64(st, 2);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
          values[key] = static_cast<int>(v);
          continue;
        }
      } else if (kind == kKindFloat) {
        values[key] = static_cast<float>(sqlite3_column_double(st, 2));
        continue;
      } else if (kind == kKindString) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 2)));
        continue;
      }
      // One bad row costs only that key; the rest of the save stays.
      ignoredRows = true;
      Log().warn("prefs: {}: ignoring key '{}' with unreadable kind {} or value", file.string(), key, kind);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
      why = LastError();
      return Classify(rc);
    }
    return OpenFailure::None;
  }

  // Renames the damaged file (and its WAL side files, which belong to it and would otherwise be
  // replayed into the fresh store) to <name>.damaged-<timestamp>. `what` says how the damage
  // showed, for the log line.
  void MoveAside(const std::string& why, const char* what) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target = file;
    target += ".damaged-" + Timestamp();
    for (int n = 2; fs::exists(target, ec); ++n) {
      target = file;
      target += ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (ec) {
      Log().error("prefs: cannot move damaged {} aside: {}", file.string(), ec.message());
      return;
    }
    for (const char* side : {"-wal", "-shm", "-journal"}) {
      fs::path from = file, to = target;
      from += side;
      to += side;
      if (!fs::exists(from, ec)) continue;
      // The damaged file is closed without folding its WAL in, so SQLite leaves the side files
      // behind. The index (-shm) is rebuilt from the WAL by whoever opens the pair, and an empty
      // WAL holds nothing: those two go, as SQLite would remove them on a normal close.
      const bool nothingInIt = std::string_view(side) == "-shm" || fs::file_size(from, ec) == 0;
      if (nothingInIt && !ec)
        fs::remove(from, ec);
      else
        fs::rename(from, to, ec);
    }
    movedAside = target;
    Log().error("prefs: {} {} ({}); moved it to {} and started a fresh store", file.string(), what, why,
                target.string());
  }

  // Damage found while the game runs. What the game holds in memory is the best copy of the save
  // there is: it was read before the damage showed and has every change since. So the file goes
  // aside like a damaged file found at open, and the whole of that copy goes into a fresh store.
  void RecoverFromDamage(const std::string& why) {
    std::unordered_map<std::string, Value> kept = std::move(values);
    Close(/*damaged=*/true);
    const std::optional<std::filesystem::path> before = movedAside;
    MoveAside(why, "failed while the game was running");
    std::string openWhy = "the damaged file is still in the way";
    if (movedAside == before || TryOpen(openWhy) != OpenFailure::None) {
      Close();
      Log().error("prefs: no fresh store at {} ({}); keeping preferences in memory only", file.string(), openWhy);
    }
    values = std::move(kept);
    changedKeys.clear();
    for (const auto& entry : values) changedKeys.insert(entry.first);
    clearAll = false;
    ignoredRows = false;
    commitFailedLogged = false;
  }

  bool Commit(bool mayRecover = true) {
    if (!dirty()) return false;
    if (!db) {
      changedKeys.clear();
      clearAll = false;
      return true;
    }
    int rc = Step(begin);
    if (rc == SQLITE_DONE && clearAll) rc = Exec("DELETE FROM prefs");
    if (rc == SQLITE_OK) rc = SQLITE_DONE;
    for (auto it = changedKeys.begin(); rc == SQLITE_DONE && it != changedKeys.end(); ++it) rc = WriteKey(*it);
    if (rc == SQLITE_DONE) rc = Step(commit);
    if (rc != SQLITE_DONE) {
      const std::string why = LastError();
      if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
      // Once per commit: a fresh store that fails at once is not damaged the same way, it is
      // somewhere that cannot take a store, and it falls to the retry below.
      if (IsDamage(rc) && mayRecover) {
        RecoverFromDamage(why);
        return Commit(/*mayRecover=*/false);
      }
      // Keep everything pending: the next frame tries again. Log once per failure streak so a
      // full disk does not flood the log at 30 lines a second.
      if (!commitFailedLogged) Log().error("prefs: commit to {} failed ({}); will retry", file.string(), why);
      commitFailedLogged = true;
      return false;
    }
    commitFailedLogged = false;
    changedKeys.clear();
    clearAll = false;
    return true;
  }

  // The step's result code; SQLITE_DONE when it ran to the end.
  static int Step(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc;
  }

  int WriteKey(const std::string& key) {
    auto found = values.find(key);
    sqlite3_stmt* st = found == values.end() ? remove : upsert;
    // The key and value outlive the step, so SQLite need not copy them.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (found != values.end()) {
      const Value& v = found->second;
      if (auto* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(st, 2, kKindInt);
        sqlite3_bind_int(st, 3, *i);
      } else if (auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(st, 2, kKindFloat);
        sqlite3_bind_double(st, 3, *f);
      } else {
        const auto& s = std::get<std::string>(v);
        sqlite3_bind_int(st, 2, kKindString);
        sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    return Step(st);
  }

  void Set(const std::string& key, Value v) {
    auto found = values.find(key);
    if (found != values.end() && SameValue(found->second, v)) return;
    values.insert_or_assign(key, std::move(v));
    changedKeys.insert(key);
  }

  template <class T>
  const T* Get(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }
};

PrefsStore::PrefsStore(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
  impl_->file = file;
  if (!file.empty()) impl_->Open();
}

PrefsStore::~PrefsStore() { impl_->Commit(); }

void PrefsStore::SetInt(const std::string& key, int value) { impl_->Set(key, value); }
void PrefsStore::SetFloat(const std::string& key, float value) { impl_->Set(key, value); }
void PrefsStore::SetString(const std::string& key, const std::string& value) { impl_->Set(key, value); }

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
  const int* v = impl_->Get<int>(key);
  return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
  const float* v = impl_->Get<float>(key);
  return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string* v = impl_->Get<std::string>(key);
  return v ? *v : defaultValue;
}

bool PrefsStore::HasKey(const std::string& key) const { return impl_->values.count(key) != 0; }

std::optional<PrefsStore::Kind> PrefsStore::KindOf(const std::string& key) const {
  auto found = impl_->values.find(key);
  if (found == impl_->values.end()) return std::nullopt;
  switch (found->second.index()) {
    case 0: return Kind::Int;
    case 1: return Kind::Float;
    default: return Kind::String;
  }
}

void PrefsStore::DeleteKey(const std::string& key) {
  if (impl_->values.erase(key) != 0) impl_->changedKeys.insert(key);
}

void PrefsStore::DeleteAll() {
  // With nothing loaded the file already matches: it is empty or its deletes are pending.
  if (impl_->values.empty() && !impl_->ignoredRows) return;
  impl_->ignoredRows = false;
  impl_->values.clear();
  impl_->changedKeys.clear();
  impl_->clearAll = true;
}

void PrefsStore::Save() { impl_->Commit(); }
bool PrefsStore::CommitIfDirty() { return impl_->Commit(); }
bool PrefsStore::dirty() const { return impl_->dirty(); }
const std::optional<std::filesystem::path>& PrefsStore::movedAsideTo() const { return impl_->movedAside; }
const std::filesystem::path& PrefsStore::path() const { return impl_->file; }

namespace {
std::unique_ptr<PrefsStore>& InstanceSlot() {
  // The logger is made first so it outlives the store, whose destructor may still log at exit.
  [[maybe_unused]] static spdlog::logger& log = Log();
  static std::unique_ptr<PrefsStore> slot;
  return slot;
}
}  // namespace

PrefsStore& PrefsStore::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<PrefsStore>();
  return *slot;
}

void PrefsStore::SetInstance(std::unique_ptr<PrefsStore> store) { InstanceSlot() = std::move(store); }

}  // namespace engine
