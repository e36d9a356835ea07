#include "platform/RemoteConfig.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace platform {

RemoteConfig& RemoteConfig::Instance() {
  static RemoteConfig instance;
  return instance;
}

namespace {

// A remote configuration is one flat object of a few dozen keys. These bounds are far above any
// real one and keep a damaged or hostile file from exhausting memory or the stack.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
constexpr std::size_t kMaxDepth = 32;

// Follows the nesting while the library's lexer reads the text and stops past kMaxDepth, so a
// deeply nested document is refused before any tree is built: building, copying and destroying
// a tree each recurse once per level, and a few hundred thousand levels overflow the stack.
class DepthGuard final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool tooDeep = false;
  std::string syntaxError;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    syntaxError = e.what();
    return false;
  }

 private:
  bool Enter() {
    tooDeep = ++depth_ > kMaxDepth;
    return !tooDeep;
  }
  bool Leave() {
    --depth_;
    return true;
  }
  std::size_t depth_ = 0;
};

// The file's text, or the reason it cannot be had.
bool ReadSmallFile(const std::filesystem::path& file, std::string& text, std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (st.type() == fs::file_type::not_found) {
    why = "does not exist";
    return false;
  }
  if (ec) {
    why = "cannot be examined (" + ec.message() + ")";
    return false;
  }
  // A directory, a pipe or a device: reading one blocks, never ends or throws from deep inside
  // the stream.
  if (st.type() != fs::file_type::regular) {
    why = "is not a regular file";
    return false;
  }
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    why = "cannot be examined (" + ec.message() + ")";
    return false;
  }
  if (size > kMaxFileBytes) {
    why = "is larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot be opened";
    return false;
  }
  text.assign(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size) {
    why = "cannot be read to the end";
    return false;
  }
  return true;
}

}  // namespace

bool RemoteConfig::LoadAtStart(const std::filesystem::path& saveFolder, const std::filesystem::path& overrideFile) {
  if (!overrideFile.empty()) return LoadFile(overrideFile);
  std::error_code ec;
  const auto file = saveFolder / kFileName;
  // Only a file that is plainly not there is the normal case; anything else in its place (a
  // folder, an unreadable entry) is reported by LoadFile.
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
    engine::Log().info("no {} in {}: remote values keep their defaults", kFileName, saveFolder.string());
    return true;
  }
  return LoadFile(file);
}

bool RemoteConfig::LoadFile(const std::filesystem::path& file) {
  Clear();
  // Whatever goes wrong with this file, the game plays on with the defaults after one line.
  std::string why;
  try {
    std::string text;
    if (ReadSmallFile(file, text, why)) {
      DepthGuard guard;
      if (nlohmann::json::sax_parse(text, &guard)) {
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (!doc.is_discarded()) return LoadJson(doc, file.string());
        why = "is not valid JSON";
      } else if (guard.tooDeep) {
        why = "is nested deeper than " + std::to_string(kMaxDepth) + " levels";
      } else {
        why = "is not valid JSON (" + guard.syntaxError + ")";
      }
    }
  } catch (const std::exception& e) {
    why = std::string("cannot be read (") + e.what() + ")";
  }
  Clear();
  engine::Log().error("remote config {} {}: remote values keep their defaults", file.string(), why);
  return false;
}

bool RemoteConfig::LoadJson(const nlohmann::json& values, const std::string& source) {
  Clear();
  if (!values.is_object()) {
    engine::Log().error("remote config {} is not a JSON object of key -> value: remote values keep their defaults",
                        source);
    return false;
  }
  values_ = values;
  received_ = true;
  engine::Log().info("remote config: {} value(s) from {}", values_.size(), source);
  return true;
}

void RemoteConfig::Set(const std::string& key, nlohmann::json value) {
  values_[key] = std::move(value);
  received_ = true;
  warned_.erase(key);
}

void RemoteConfig::Remove(const std::string& key) {
  values_.erase(key);
  warned_.erase(key);
}

void RemoteConfig::Clear() {
  values_ = nlohmann::json::object();
  received_ = false;
  warned_.clear();
}

const nlohmann::json* RemoteConfig::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

void RemoteConfig::WrongType(const std::string& key, const char* expected, const nlohmann::json& got) const {
  if (!warned_.insert(key).second) return;
  engine::Log().warn("remote value \"{}\" should be {} but is {}: using the default", key, expected, got.dump());
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) const {
  const auto* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_boolean()) return v->get<bool>();
  WrongType(key, "true or false", *v);
  return defaultValue;
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue) const {
  const auto* v = Find(key);
  if (!v) return defaultValue;
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  if (v->is_number_unsigned()) {
    if (v->get<uint64_t>() <= static_cast<uint64_t>(kMax)) return static_cast<int>(v->get<uint64_t>());
  } else if (v->is_number_integer()) {
    const int64_t i = v->get<int64_t>();
    if (i >= kMin && i <= kMax) return static_cast<int>(i);
  } else if (v->is_number_float()) {
    const double d = v->get<double>();
    if (std::floor(d) == d && d >= kMin && d <= kMax) return static_cast<int>(d);
  }
  WrongType(key, "a whole number in int range", *v);
  return defaultValue;
}

float RemoteConfig::GetFloat(const std::string& key, float defaultValue) const {
  const auto* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_number()) return v->get<float>();
  WrongType(key, "a number", *v);
  return defaultValue;
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_string()) return v->get<std::string>();
  WrongType(key, "a text", *v);
  return defaultValue;
}

}  // namespace platform
