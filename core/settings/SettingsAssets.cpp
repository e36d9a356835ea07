/*
 * Builds the three setting assets and hands them out by type. Loading has two steps: Read turns
 * the file into a full array, collecting errors and filling gaps with defaults, then Install
 * enables each asset and moves it into its slot. Enum values 0 to 2 serve as array indexes, so the
 * enum, kCount and the array size have to change together. The shared instance begins with
 * defaults, before a file is read.
 */
#include "core/settings/SettingsAssets.h"

#include <string>

#include "engine/DataAsset.h"
#include "engine/Log.h"

namespace Quillmark {

namespace {

constexpr int kCount = 3;

SettingsSprite DefaultOn() { return {"rounded", {0.24f, 0.78f, 0.36f, 1.0f}, "ON"}; }
SettingsSprite DefaultOff() { return {"rounded", {0.55f, 0.58f, 0.66f, 1.0f}, "OFF"}; }

std::unique_ptr<SettingsBoolElement> MakeDefault(SettingsElementType type) {
  return std::make_unique<SettingsBoolElement>(SettingsAssets::DefaultName(type), type, DefaultOn(), DefaultOff());
}

// Compares against SettingsElementTypeName, so the spellings accepted in the file follow that
// function. `out` is untouched when nothing matches.
bool TypeFromName(const std::string& name, SettingsElementType& out) {
  for (int i = 0; i < kCount; ++i) {
    auto t = static_cast<SettingsElementType>(i);
    if (name == SettingsElementTypeName(t)) {
      out = t;
      return true;
    }
  }
  return false;
}

// Every part of a picture is optional: what is left out keeps the default look.
SettingsSprite ReadSprite(engine::DataFile& f, const std::string& field, const SettingsSprite& fallback) {
  if (!f.Has(field)) return fallback;
  SettingsSprite s;
  s.sprite = f.Has(field + "/sprite") ? f.String(field + "/sprite", fallback.sprite) : fallback.sprite;
  s.caption = f.Has(field + "/caption") ? f.String(field + "/caption", fallback.caption) : fallback.caption;
  if (!f.Has(field + "/color")) {
    s.color = fallback.color;
    return s;
  }
  std::vector<std::string> parts = f.Array(field + "/color");
  // A color of the wrong length is replaced as a whole: given three numbers, none of them is used.
  // An empty list adds no error here.
  if (parts.size() != 4) {
    if (!parts.empty()) f.AddError(field + "/color", "expected 4 numbers (r, g, b, a)");
    s.color = fallback.color;
  } else {
    for (int i = 0; i < 4; ++i) s.color[i] = f.Float(parts[static_cast<size_t>(i)], fallback.color[i]);
  }
  return s;
}

}  // namespace

SettingsAssets& SettingsAssets::Instance() {
  static SettingsAssets instance;
  return instance;
}

SettingsAssets::SettingsAssets() { Reset(); }

const char* SettingsAssets::DefaultName(SettingsElementType type) {
  switch (type) {
    case SettingsElementType::Sound: return "SoundSetting";
    case SettingsElementType::Music: return "MusicSetting";
    case SettingsElementType::Vibration: return "VibrationSetting";
  }
  // Reached only by a value outside the enum.
  return "UnknownSetting";
}

void SettingsAssets::Reset() {
  for (int i = 0; i < kCount; ++i) {
    // The assignment destroys the previous asset, so a raw pointer kept from an earlier Get is
    // left dangling, while a Ref reads empty.
    elements_[static_cast<size_t>(i)] = MakeDefault(static_cast<SettingsElementType>(i));
    elements_[static_cast<size_t>(i)]->OnEnable();
  }
}

SettingsBoolElement* SettingsAssets::Get(SettingsElementType type) const {
  const int i = static_cast<int>(type);
  // An enum variable can hold a number outside its named values, so the index is checked before it
  // reaches the array.
  if (i < 0 || i >= kCount) {
    engine::Log().error("settings: no setting of type {}", i);
    return nullptr;
  }
  return elements_[static_cast<size_t>(i)].get();
}

bool SettingsAssets::Load(const std::filesystem::path& file, engine::DataCheck* check) {
  engine::DataFile f(file);
  const bool ok = Load(f);
  if (check) check->Add(f);
  return ok;
}

bool SettingsAssets::Load(engine::DataFile& f) {
  // Installs even when Read found errors: a bad file still leaves three usable assets, and the
  // false result only reports the trouble.
  Install(Read(f));
  for (const std::string& e : f.errors()) engine::Log().error("{}", e);
  return f.ok();
}

void SettingsAssets::Install(Elements elements) {
  for (int i = 0; i < kCount; ++i) {
    auto& slot = elements[static_cast<size_t>(i)];
    // Callers may pass a partly empty array; a null slot gets the default asset of its type.
    if (!slot) slot = MakeDefault(static_cast<SettingsElementType>(i));
    // Enabled before the move, so the asset already holds its stored value when it replaces the
    // old one.
    slot->OnEnable();
    elements_[static_cast<size_t>(i)] = std::move(slot);
  }
}

SettingsAssets::Elements SettingsAssets::Read(engine::DataFile& f) {
  Elements loaded;
  for (const std::string& entry : f.Array("/settings")) {
    std::string typeName = f.String(entry + "/type");
    SettingsElementType type{};
    if (!TypeFromName(typeName, type)) {
      if (!typeName.empty()) f.AddError(entry + "/type", "unknown setting '" + typeName + "' (Sound, Music or Vibration)");
      continue;
    }
    // TypeFromName yields only 0 to 2, so the index is in range.
    auto& slot = loaded[static_cast<size_t>(type)];
    if (slot) {
      f.AddError(entry + "/type", std::string("a second ") + typeName + " setting (the first one is kept)");
      continue;
    }
    std::string name = f.String(entry + "/name", DefaultName(type));  // required: it is the storage key
    if (name.empty()) {
      f.AddError(entry + "/name", "empty: the name is the setting's storage key");
      name = DefaultName(type);
    }
    slot = std::make_unique<SettingsBoolElement>(name, type, ReadSprite(f, entry + "/onImage", DefaultOn()),
                                                 ReadSprite(f, entry + "/offImage", DefaultOff()));
  }
  // Gaps can be judged only after all entries are read. A file with a valid Sound entry and a
  // misspelled Music one gets the unknown-type error, then "no Music setting" and "no Vibration
  // setting", and two defaults.
  for (int i = 0; i < kCount; ++i) {
    auto type = static_cast<SettingsElementType>(i);
    auto& slot = loaded[static_cast<size_t>(i)];
    if (!slot) {
      // When the file did not load, these messages are left out, but the defaults are still made.
      if (f.loaded()) f.AddError("/settings", std::string("no ") + SettingsElementTypeName(type) + " setting");
      slot = MakeDefault(type);
    }
  }
  return loaded;
}

}  // namespace Quillmark
