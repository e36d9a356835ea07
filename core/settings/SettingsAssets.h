#pragma once
// The three setting assets (sound, music, vibration), loaded once from assets/settings.json and
// shared by every scene for the life of the process, as data assets are. Until a file is loaded
// (tests, a run without assets) each type has a default asset, so a lookup never fails. Reset()
// replaces them all; Refs to the old ones then read empty.
#include <array>
#include <filesystem>
#include <memory>

#include "core/settings/SettingsBoolElement.h"

namespace engine {
class DataCheck;
class DataFile;
}  // namespace engine

namespace Quillmark {

class SettingsAssets {
 public:
  static SettingsAssets& Instance();

  using Elements = std::array<std::unique_ptr<SettingsBoolElement>, 3>;

  // Reads the three assets from `file` without touching the store: problems are recorded in
  // `file` and a faulty or missing entry is a default asset. The asset loader reads them at start.
  static Elements Read(engine::DataFile& file);
  // Replaces the assets with these and enables them: each reads its stored value.
  void Install(Elements elements);

  // Read and Install in one (problems are logged, added to `check` when given). False when
  // anything was wrong.
  bool Load(const std::filesystem::path& file, engine::DataCheck* check = nullptr);
  bool Load(engine::DataFile& file);
  // Fresh default assets, enabled from the current store (test fixtures, a new save).
  void Reset();

  SettingsBoolElement* Get(SettingsElementType type) const;
  SettingsBoolElement* sound() const { return Get(SettingsElementType::Sound); }
  SettingsBoolElement* music() const { return Get(SettingsElementType::Music); }
  SettingsBoolElement* vibration() const { return Get(SettingsElementType::Vibration); }

  // The names the assets have when no file says otherwise.
  static const char* DefaultName(SettingsElementType type);

 private:
  SettingsAssets();
  std::array<std::unique_ptr<SettingsBoolElement>, 3> elements_;
};

}  // namespace Quillmark
