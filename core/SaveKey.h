#pragma once
// A key of the preferences store. Keys for indexed items are built from a declared base key:
// SaveManager::SlotType + 3 is "SlotType3", SaveManager::unlockedSkillIndex + "_" + 2 + "_is_new"
// is "unlockedSkillIndex_2_is_new". A plain value, copied freely.
#include <string>
#include <string_view>

namespace Quillmark::Core {

class SaveKey {
 public:
  SaveKey() = default;

  static SaveKey Parse(std::string key) { return SaveKey(std::move(key)); }
  static SaveKey Parse(const char* key) { return SaveKey(key); }
  static SaveKey Parse(int value) { return SaveKey(std::to_string(value)); }
  // The float's shortest text that reads back exactly, with '.' as the decimal point whatever the
  // machine's locale; exponent form below 0.0001 and from 1e15 up ("1E-05", "1E+15").
  static SaveKey Parse(float value);
  // The same with another decimal separator (for keys written with a culture's own format).
  static SaveKey Parse(float value, char decimalSeparator);

  const std::string& Key() const { return key_; }

  friend SaveKey operator+(const SaveKey& key, std::string_view text) {
    std::string s = key.key_;
    s += text;
    return SaveKey(std::move(s));
  }
  // Appends the int's decimal text; a negative int brings its minus sign ("SlotType-1").
  friend SaveKey operator+(const SaveKey& key, int value) { return key + std::to_string(value); }
  friend bool operator==(const SaveKey&, const SaveKey&) = default;

 private:
  explicit SaveKey(std::string key) : key_(std::move(key)) {}
  std::string key_;
};

}  // namespace Quillmark::Core
