#pragma once
// Stand-in for the publisher service's remote configuration: values by key, read from
// remote-config.json in the save folder (or the file given with --remote-config) at start, and
// changeable while the game runs (the developer panel, tests). Readers pass a default, which
// they get back when the key is unknown, no configuration has arrived, or the value has another
// type (that last case also logs, once per key until its value changes). One shared instance for
// the process; main thread only.
//
// The file is one JSON object of key -> value: {"inter_timer": 45, "speed_arc_on": false}.
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class RemoteConfig {
 public:
  static RemoteConfig& Instance();

  // At start: `overrideFile` when it is given, else `saveFolder`/remote-config.json when that
  // exists (its absence is normal: every value keeps its default). Returns false when a file was
  // chosen but could not be used; the reason is logged and no remote values are set.
  bool LoadAtStart(const std::filesystem::path& saveFolder, const std::filesystem::path& overrideFile = {});
  // Replaces every value with the file's. False, with one log line naming the file and nothing set,
  // for any file it cannot use: missing, not a regular file (a folder, a pipe, a device), larger
  // than 1 MiB, nested deeper than 32 levels, not valid JSON, not an object, or unreadable.
  bool LoadFile(const std::filesystem::path& file);
  // Replaces every value with those of a JSON object; anything else is logged and ignored.
  bool LoadJson(const nlohmann::json& values, const std::string& source);

  // A value arriving (or changing) while the game runs.
  void Set(const std::string& key, nlohmann::json value);
  void Remove(const std::string& key);
  // Back to "no configuration received".
  void Clear();

  bool GetBool(const std::string& key, bool defaultValue) const;
  // A whole number in int range; 3.0 counts, 3.5 does not.
  int GetInt(const std::string& key, int defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;

  bool Has(const std::string& key) const { return values_.contains(key); }
  bool received() const { return received_; }

  static constexpr const char* kFileName = "remote-config.json";

 private:
  // The value under `key` when there is one; nullptr otherwise.
  const nlohmann::json* Find(const std::string& key) const;
  void WrongType(const std::string& key, const char* expected, const nlohmann::json& got) const;

  nlohmann::json values_ = nlohmann::json::object();
  bool received_ = false;
  mutable std::set<std::string> warned_;
};

}  // namespace platform
