#pragma once
// The preferences store: one int, float or string per key, kept in SQLite in the save folder.
// Writes are buffered in memory and committed in one transaction at Save() and at the end of
// every frame that changed something (CommitIfDirty), so a crash loses at most that frame. A file
// that cannot be opened as a store, or fails SQLite's integrity check when it opens (a file cut
// short reads as a store with rows missing), is moved aside untouched (never deleted) with a log
// line naming both paths, and a fresh store starts. A file that turns out malformed or cannot be
// read or written at a later commit goes aside the same way, and the fresh store gets every value
// the game holds. With no path the store lives in memory only (tests, --check-data).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class PrefsStore {
 public:
  enum class Kind { Int, Float, String };

  // Opens (or creates) the store at `file`; empty path = memory only.
  explicit PrefsStore(const std::filesystem::path& file = {});
  ~PrefsStore();  // commits what is pending
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // A value stored as another kind reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  std::optional<Kind> KindOf(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  void Save();            // commit now
  bool CommitIfDirty();   // end of frame: commit when something changed; true if it committed
  bool dirty() const;
  // Where the latest damaged file was moved, at open or later in the run; the game tells the
  // player once it is set.
  const std::optional<std::filesystem::path>& movedAsideTo() const;
  const std::filesystem::path& path() const;

  // The process-wide store the game uses (set up by the app or a test fixture).
  static PrefsStore& Instance();
  static void SetInstance(std::unique_ptr<PrefsStore> store);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
