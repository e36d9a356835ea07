/*
 * Turns typed reads and writes by key into calls on the one engine preferences store, keeping no
 * values of its own. The plain getters hand the caller's default down to the store, while the
 * TryGet ones first ask HoldsKind what is stored, so they can tell an absent key from a stored
 * zero. Bool travels as an int and long as a string, so a key written by SetLong reads as absent
 * through TryGetInt.
 */
#include "core/SaveManager.h"

#include <cctype>
#include <charconv>

#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace Quillmark::Core {

#define QUILLMARK_DEFINE_SAVE_KEY(keyName) const SaveKey SaveManager::keyName = SaveKey::Parse(#keyName);
// These keys are built at run time during static initialization, so a static initializer in
// another source file must not count on them being ready.
QUILLMARK_SAVE_KEYS(QUILLMARK_DEFINE_SAVE_KEY)
#undef QUILLMARK_DEFINE_SAVE_KEY

namespace {

#define QUILLMARK_SAVE_KEY_ADDRESS(keyName) &SaveManager::keyName,
// Expands the same list as the definitions, so a name added to QUILLMARK_SAVE_KEYS is defined and
// listed together. It holds addresses, not copies.
const SaveKey* const kAllKeys[] = {QUILLMARK_SAVE_KEYS(QUILLMARK_SAVE_KEY_ADDRESS)};
#undef QUILLMARK_SAVE_KEY_ADDRESS

engine::PrefsStore& Store() { return engine::PrefsStore::Instance(); }

// A key that is there but holds another kind reads as absent for TryGet, with a line saying so.
bool HoldsKind(const SaveKey& key, engine::PrefsStore::Kind kind, const char* kindName) {
  auto held = Store().KindOf(key.Key());
  // A missing key is an ordinary case and stays out of the log; only a kind mismatch warns.
  if (!held) return false;
  if (*held != kind) {
    engine::Log().warn("save key \"{}\" does not hold {}; reading it as absent", key.Key(), kindName);
    return false;
  }
  return true;
}

// Decimal digits with an optional sign and surrounding blanks, as a long writes itself.
bool ParseLong(const std::string& text, int64_t& out) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  // from_chars accepts a minus sign but not a plus, so the plus is stepped over first.
  if (b < e && text[b] == '+') ++b;
  if (b == e) return false;
  auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, out);
  // Requiring the parse to reach the end rejects "12abc", which from_chars alone would read as 12;
  // a number too big for int64_t fails through ec.
  return ec == std::errc() && end == text.data() + e;
}

}  // namespace

std::span<const SaveKey* const> SaveManager::All() { return kAllKeys; }

void SaveManager::SetBool(const SaveKey& key, bool value) { Store().SetInt(key.Key(), value ? 1 : 0); }

bool SaveManager::GetBool(const SaveKey& key, bool defaultValue) {
  return Store().GetInt(key.Key(), defaultValue ? 1 : 0) > 0;
}

bool SaveManager::TryGetBool(const SaveKey& key, bool& value) {
  int stored = 0;
  bool found = TryGetInt(key, stored);
  // TryGetInt zeroes stored before it can fail, so this gives false for an absent key; a stored -1
  // also gives false, yet found is true.
  value = stored > 0;
  return found;
}

void SaveManager::SetInt(const SaveKey& key, int value) { Store().SetInt(key.Key(), value); }

int SaveManager::GetInt(const SaveKey& key, int defaultValue) { return Store().GetInt(key.Key(), defaultValue); }

bool SaveManager::TryGetInt(const SaveKey& key, int& value) {
  value = 0;
  if (!HoldsKind(key, engine::PrefsStore::Kind::Int, "an int")) return false;
  value = Store().GetInt(key.Key());
  return true;
}

void SaveManager::SetLong(const SaveKey& key, int64_t value) { Store().SetString(key.Key(), std::to_string(value)); }

int64_t SaveManager::GetLong(const SaveKey& key, int64_t defaultValue) {
  // The default goes in as text, so an absent key parses straight back to it without reaching the
  // warning.
  const std::string text = Store().GetString(key.Key(), std::to_string(defaultValue));
  int64_t value = 0;
  if (ParseLong(text, value)) return value;
  engine::Log().warn("save key \"{}\" holds \"{}\", not a whole number; using {}", key.Key(), text, defaultValue);
  return defaultValue;
}

void SaveManager::SetFloat(const SaveKey& key, float value) { Store().SetFloat(key.Key(), value); }

float SaveManager::GetFloat(const SaveKey& key, float defaultValue) {
  return Store().GetFloat(key.Key(), defaultValue);
}

bool SaveManager::TryGetFloat(const SaveKey& key, float& value) {
  value = 0.0f;
  if (!HoldsKind(key, engine::PrefsStore::Kind::Float, "a float")) return false;
  value = Store().GetFloat(key.Key());
  return true;
}

void SaveManager::SetString(const SaveKey& key, const std::string& value) { Store().SetString(key.Key(), value); }

std::string SaveManager::GetString(const SaveKey& key, const std::string& defaultValue) {
  return Store().GetString(key.Key(), defaultValue);
}

bool SaveManager::TryGetString(const SaveKey& key, std::string& value) {
  value.clear();
  if (!HoldsKind(key, engine::PrefsStore::Kind::String, "a string")) return false;
  value = Store().GetString(key.Key());
  return true;
}

bool SaveManager::HasKey(const SaveKey& key) { return Store().HasKey(key.Key()); }

void SaveManager::Save() { Store().Save(); }

}  // namespace Quillmark::Core
