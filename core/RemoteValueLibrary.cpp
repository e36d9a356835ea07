/*
 * Turns a data file's list into remote value assets and finds them by name. All kinds share one
 * list that owns them through their common base, so a typed lookup is a search by name followed by
 * a cast. Load records problems in the DataFile and goes on to the next entry; CheckAsked then
 * compares the result with the names the game asks for. Only the assets are handled here: none of
 * this code asks for their current values.
 */
#include "core/RemoteValueLibrary.h"

#include <cmath>
#include <set>

#include "engine/DataAsset.h"
#include "engine/Log.h"

namespace Quillmark::Core {

namespace {
std::unique_ptr<RemoteValueLibrary>& Installed() {
  static std::unique_ptr<RemoteValueLibrary> library = std::make_unique<RemoteValueLibrary>();
  return library;
}
}  // namespace

RemoteValueLibrary& RemoteValueLibrary::Instance() { return *Installed(); }

// Null installs an empty library, so Instance has one to return. The former library's assets are
// destroyed with it.
void RemoteValueLibrary::SetInstance(std::unique_ptr<RemoteValueLibrary> library) {
  Installed() = library ? std::move(library) : std::make_unique<RemoteValueLibrary>();
}

std::unique_ptr<RemoteValueLibrary> RemoteValueLibrary::Load(engine::DataFile& file) {
  auto library = std::make_unique<RemoteValueLibrary>();
  std::set<std::string, std::less<>> names;
  for (const std::string& entry : file.Array("/remoteValues")) {
    const std::string name = file.String(entry + "/name");
    const std::string kind = file.String(entry + "/kind");
    const std::string key = file.String(entry + "/remoteKey");
    if (name.empty() || key.empty()) {
      if (file.Has(entry + "/name") && file.Has(entry + "/remoteKey"))
        file.AddError(entry, "name and remoteKey must not be empty");
      continue;
    }
    // Names must be unique because Find stops at the first match; two assets may share a
    // remoteKey.
    if (!names.insert(name).second) {
      file.AddError(entry + "/name", "a remote value named \"" + name + "\" is already defined");
      continue;
    }
    const std::string def = entry + "/defaultValue";
    std::unique_ptr<RemoteValueBase> value;
    if (kind == "bool") {
      auto v = std::make_unique<RemoteBoolSO>();
      v->defaultValue = file.Bool(def);
      value = std::move(v);
    } else if (kind == "int") {
      auto v = std::make_unique<RemoteIntegerSO>();
      v->defaultValue = file.Int(def);
      value = std::move(v);
    } else if (kind == "float") {
      auto v = std::make_unique<RemoteFloatSO>();
      v->defaultValue = file.Float(def);
      value = std::move(v);
    } else if (kind == "string" || kind == "text") {
      // Both arms convert to a pointer to the string kind, so one branch fills either; the object
      // keeps its own type and still reports "text" as its kind.
      auto v = kind == "text" ? std::make_unique<RemoteTextSO>() : std::make_unique<RemoteStringSO>();
      v->defaultValue = file.String(def);
      value = std::move(v);
    } else {
      file.AddError(entry + "/kind", "expected bool, int, float, string or text, got \"" + kind + "\"");
      continue;
    }
    value->name = name;
    value->remoteKey = key;
    library->values_.push_back(std::move(value));
  }
  return library;
}

const RemoteValueBase* RemoteValueLibrary::Find(std::string_view name) const {
  for (auto& v : values_)
    if (v->name == name) return v.get();
  return nullptr;
}

template <class T>
const T& RemoteValueLibrary::Get(std::string_view name) const {
  // The cast follows inheritance: a text asset also answers a request for a string, but a string
  // asset asked for as text does not. A null from Find fails the cast too.
  if (const auto* found = dynamic_cast<const T*>(Find(name))) return *found;
  engine::Log().error("no remote value \"{}\" of the asked kind in {}: answering with the kind's zero", name,
                      kFileName);
  // One constant per kind, shared by the failed lookups of that kind, so the returned reference
  // stays valid after the call.
  static const T standIn{};
  return standIn;
}

void RemoteValueLibrary::CheckAsked(engine::DataFile& file) const {
  auto check = [&](std::string_view name, std::string_view kind, const char* holder, bool found) {
    const RemoteValueBase* v = Find(name);
    if (found) return;
    const std::string asked = detail::AskedAs(holder, kind);
    if (!v)
      file.AddError("/remoteValues", "no remote value \"" + std::string(name) + "\" " + asked);
    else
      file.AddError("/remoteValues",
                    "\"" + std::string(name) + "\" is " + detail::WithArticle(v->KindName()) + " " + asked);
  };
// The found test repeats the cast in Get instead of comparing kind names, so a text asset asked
// for as a string passes here just as it does there.
#define QUILLMARK_CHECK_REMOTE(getter, valueName, holder)                       \
  check(#valueName, detail::RemoteKindOf<detail::Remote##getter>::kind, holder, \
        dynamic_cast<const detail::Remote##getter*>(Find(#valueName)) != nullptr);
  QUILLMARK_REMOTE_VALUES_ASKED(QUILLMARK_CHECK_REMOTE)
#undef QUILLMARK_CHECK_REMOTE
}

const RemoteBoolSO& RemoteValueLibrary::Bool(std::string_view name) const { return Get<RemoteBoolSO>(name); }
const RemoteIntegerSO& RemoteValueLibrary::Integer(std::string_view name) const { return Get<RemoteIntegerSO>(name); }
const RemoteFloatSO& RemoteValueLibrary::Float(std::string_view name) const { return Get<RemoteFloatSO>(name); }
const RemoteStringSO& RemoteValueLibrary::String(std::string_view name) const { return Get<RemoteStringSO>(name); }
const RemoteTextSO& RemoteValueLibrary::Text(std::string_view name) const { return Get<RemoteTextSO>(name); }

}  // namespace Quillmark::Core
