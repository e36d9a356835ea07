#pragma once
// Reading the game's tuned numbers from the JSON files in assets/. A loader makes a DataFile,
// reads it through typed getters that never throw, and drops it when done. Every problem becomes
// one line naming the file and the field, e.g.
//   assets/planets.json: /planets/3/radius: expected number, got string
// and the getter returns the caller's fallback so loading goes on and reports everything at once.
// DataCheck gathers those lines across files for start-up and --check-data.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class DataFile {
 public:
  // Reads and parses `file`. A missing file or malformed JSON is one error (with line and column
  // for parse errors); the getters then return their fallbacks without adding more.
  explicit DataFile(const std::filesystem::path& file);
  // Data that did not come from a file (remote values, a curve inside another document, tests);
  // `name` stands in for the file name in messages.
  DataFile(std::string name, nlohmann::json document);
  static DataFile FromText(std::string name, std::string_view text);

  // Fields are JSON pointers: "/planets/3/radius"; "" is the whole document.
  bool Has(std::string_view field) const;
  double Number(std::string_view field, double fallback = 0.0);
  float Float(std::string_view field, float fallback = 0.0f) {
    return static_cast<float>(Number(field, fallback));
  }
  int Int(std::string_view field, int fallback = 0);  // a whole number; 3.0 passes, 3.5 does not
  std::string String(std::string_view field, const std::string& fallback = {});
  bool Bool(std::string_view field, bool fallback = false);
  // The fields of an array's elements: {"/planets/0", "/planets/1", ...}; empty on error.
  std::vector<std::string> Array(std::string_view field);
  // An object's members as (name, field) pairs, in name order; empty on error.
  std::vector<std::pair<std::string, std::string>> Members(std::string_view field);
  // The raw value, or nullptr when absent (no error: for fields that are optional).
  const nlohmann::json* Find(std::string_view field) const;

  // For checks beyond the type ("must be positive", "unknown module kind").
  void AddError(std::string_view field, std::string_view message);

  // `field` + "/" + `key`, with '~' and '/' in the key escaped as JSON pointers need.
  static std::string Join(std::string_view field, std::string_view key);

  const std::string& name() const { return name_; }
  bool loaded() const { return loaded_; }
  bool ok() const { return loaded_ && errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  DataFile() = default;
  // The value at `field` if it is there; records "missing" (or a bad path) otherwise.
  const nlohmann::json* Require(std::string_view field);
  void TypeError(std::string_view field, std::string_view expected, const nlohmann::json& got);

  std::string name_;
  nlohmann::json doc_;
  bool loaded_ = false;
  std::vector<std::string> errors_;
};

// Collects the problems of every data file the game loads, so one run lists them all.
// Owned by the start-up code for the length of loading.
class DataCheck {
 public:
  void Add(const DataFile& file);
  void AddError(std::string message);

  bool ok() const { return errors_.empty(); }
  size_t filesChecked() const { return files_; }
  const std::vector<std::string>& errors() const { return errors_; }
  // Prints every problem, one per line, then a summary; returns the exit code (0 ok, 1 problems).
  int Report(std::ostream& out) const;

 private:
  size_t files_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace engine
