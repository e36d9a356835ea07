#include "platform/RemoteConfig.h"

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/Log.h"

namespace platform {

RemoteConfig& RemoteConfig::Instance() {
  static RemoteConfig instance;
  return instance;
}

bool RemoteConfig::LoadAtStart(const std::filesystem::path& saveFolder, const std::filesystem::path& overrideFile) {
  if (!overrideFile.empty()) return LoadFile(overrideFile);
  std::error_code ec;
  const auto file = saveFolder / kFileName;
  if (!std::filesystem::exists(file, ec)) {
    engine::Log().info("no {} in {}: remote values keep their defaults", kFileName, saveFolder.string());
    return true;
  }
  return LoadFile(file);
}

bool RemoteConfig::LoadFile(const std::filesystem::path& file) {
  Clear();
  std::ifstream in(file);
  if (!in) {
    engine::Log().error("remote config {} cannot be read: remote values keep their defaults", file.string());
    return false;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    engine::Log().error("remote config {} is not valid JSON: remote values keep their defaults", file.string());
    return false;
  }
  return LoadJson(doc, file.string());
}

bool RemoteConfig::LoadJson(const nlohmann::json& values, const std::string& source) {
  Clear();
  if (!values.is_object()) {
    engine::Log().error("remote config {} is not a JSON object of key -> value: ignored", source);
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
