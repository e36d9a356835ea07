/*
 * Each read hands the asset's key and authored default to the remote configuration and returns its
 * answer; nothing is cached here.
 */
#include "core/RemoteVariableSO.h"

#include <charconv>

#include "platform/RemoteConfig.h"

namespace Quillmark::Core {

bool RemoteBoolSO::GetValue() const { return platform::RemoteConfig::Instance().GetBool(remoteKey, defaultValue); }

int RemoteIntegerSO::GetValue() const { return platform::RemoteConfig::Instance().GetInt(remoteKey, defaultValue); }

float RemoteFloatSO::GetValue() const { return platform::RemoteConfig::Instance().GetFloat(remoteKey, defaultValue); }

std::string RemoteFloatSO::DefaultText() const {
  char buf[32];
  // Writes the shortest text that reads back as the same float, 0.1f as "0.1"; it adds no
  // terminator, so end marks the length.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, defaultValue);
  (void)ec;
  return std::string(buf, end);
}

std::string RemoteStringSO::GetValue() const {
  return platform::RemoteConfig::Instance().GetString(remoteKey, defaultValue);
}

}  // namespace Quillmark::Core
