#pragma once
// Tuning values the publisher may change without a new build. Each asset names a key of the
// remote configuration and carries its authored default; every read of `value()` asks the
// service again, so a change made while the game runs shows at the next read. The assets hold no
// run-time state; they are loaded once from assets/remote-values.json (RemoteValueLibrary) and
// shared by every holder for the whole process. The five kinds are one small family, kept here.
#include <string>

namespace Quillmark::Core {

// What every remote value shares, for listing and checking them.
class RemoteValueBase {
 public:
  virtual ~RemoteValueBase() = default;
  std::string name;       // the asset's name, how holders find it
  std::string remoteKey;  // the key asked of the remote configuration
  virtual const char* KindName() const = 0;
  virtual std::string DefaultText() const = 0;
};

template <class T>
class RemoteVariableSO : public RemoteValueBase {
 public:
  T value() const { return GetValue(); }
  virtual T GetValue() const = 0;
};

class RemoteBoolSO final : public RemoteVariableSO<bool> {
 public:
  bool defaultValue = false;
  bool GetValue() const override;
  const char* KindName() const override { return "bool"; }
  std::string DefaultText() const override { return defaultValue ? "true" : "false"; }
};

class RemoteIntegerSO final : public RemoteVariableSO<int> {
 public:
  int defaultValue = 0;
  int GetValue() const override;
  const char* KindName() const override { return "int"; }
  std::string DefaultText() const override { return std::to_string(defaultValue); }
};

class RemoteFloatSO final : public RemoteVariableSO<float> {
 public:
  float defaultValue = 0.0f;
  float GetValue() const override;
  const char* KindName() const override { return "float"; }
  std::string DefaultText() const override;
};

class RemoteStringSO : public RemoteVariableSO<std::string> {
 public:
  std::string defaultValue;
  std::string GetValue() const override;
  const char* KindName() const override { return "string"; }
  std::string DefaultText() const override { return defaultValue; }
};

// The same as a string; the kind used for long texts (the generated opponents' names).
class RemoteTextSO final : public RemoteStringSO {
 public:
  const char* KindName() const override { return "text"; }
};

}  // namespace Quillmark::Core
