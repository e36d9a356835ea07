/*
 * Builds the typed live values from a data file and serves them by name. Load puts each value in
 * the pool of its kind, which owns it, and adds a raw pointer to one shared list in file order;
 * EnableAll and CheckAsked walk that list, while a lookup searches a single pool. Problems go into
 * the DataFile and loading carries on, so one pass can report several. SetInstance then makes a
 * loaded library the one that Instance returns.
 */
#include "core/LiveValueLibrary.h"

#include <limits>
#include <set>

#include "engine/DataAsset.h"
#include "engine/Log.h"

namespace Quillmark::Core {

namespace {

// Built at first use and not null afterwards, since SetInstance swaps a null library for an empty
// one.
std::unique_ptr<LiveValueLibrary>& Installed() {
  static std::unique_ptr<LiveValueLibrary> library = std::make_unique<LiveValueLibrary>();
  return library;
}

// Only a field that is present gets the error added here; on false, out is left as it was.
bool ReadType(engine::DataFile& file, const std::string& field, LiveValueType& out) {
  const std::string t = file.String(field);
  if (t == "Runtime")
    out = LiveValueType::Runtime;
  else if (t == "EditorAndRuntime")
    out = LiveValueType::EditorAndRuntime;
  else if (t == "Persistable")
    out = LiveValueType::Persistable;
  else {
    if (file.Has(field)) file.AddError(field, "expected Runtime, EditorAndRuntime or Persistable, got \"" + t + "\"");
    return false;
  }
  return true;
}

// A whole number that fits 64 bits (JSON keeps them exact).
int64_t ReadLong(engine::DataFile& file, const std::string& field) {
  const nlohmann::json* v = file.Find(field);
  if (!v) {
    file.AddError(field, "missing");
    return 0;
  }
  // JSON numbers may be held as unsigned or signed. An unsigned 9223372036854775807 passes;
  // 9223372036854775808 fails here and is also kept from the signed branch, where it would not
  // fit, so it ends as an error, as 1.5 does.
  if (v->is_number_unsigned() && v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return static_cast<int64_t>(v->get<uint64_t>());
  if (v->is_number_integer() && !v->is_number_unsigned()) return v->get<int64_t>();
  file.AddError(field, "expected a whole number that fits 64 bits, got " + v->dump());
  return 0;
}

template <class T, class Read>
void Fill(BaseLiveValue<T>& v, const std::string& name, LiveValueType type, engine::DataFile& file,
          const std::string& entry, Read read) {
  v.name = name;
  v.type = type;
  v.defaultValue = read(entry + "/defaultValue");
  // Without a "value" field the asset starts at its default.
  v.SetAuthoredValue(file.Has(entry + "/value") ? read(entry + "/value") : v.defaultValue);
  v.shouldDisregardPersistence =
      file.Has(entry + "/shouldDisregardPersistence") && file.Bool(entry + "/shouldDisregardPersistence");
}

}  // namespace

LiveValueLibrary& LiveValueLibrary::Instance() { return *Installed(); }

// Replacing the library destroys the former one with its values, so references taken from it must
// no longer be used.
void LiveValueLibrary::SetInstance(std::unique_ptr<LiveValueLibrary> library) {
  Installed() = library ? std::move(library) : std::make_unique<LiveValueLibrary>();
}

std::unique_ptr<LiveValueLibrary> LiveValueLibrary::Load(engine::DataFile& file) {
  auto lib = std::make_unique<LiveValueLibrary>();
  std::set<std::string> names;
  for (const std::string& entry : file.Array("/liveValues")) {
    const std::string name = file.String(entry + "/name");
    const std::string kind = file.String(entry + "/kind");
    LiveValueType type{};
    if (name.empty()) {
      if (file.Has(entry + "/name")) file.AddError(entry + "/name", "must not be empty");
      continue;
    }
    if (!ReadType(file, entry + "/type", type)) continue;
    // A name is claimed before its kind is checked, so a second entry repeating it counts as a
    // duplicate even if the first had an unknown kind.
    if (!names.insert(name).second) {
      file.AddError(entry + "/name", "a live value named \"" + name + "\" is already defined");
      continue;
    }
    if (kind == "int") {
      auto v = std::make_unique<IntValue>();
      Fill(*v, name, type, file, entry, [&](const std::string& f) { return file.Int(f); });
      // The pointer stays good after the move below: the pool takes over ownership, and the value
      // itself does not change address.
      lib->entries_.push_back({name, "int", v.get()});
      lib->ints_.push_back(std::move(v));
    } else if (kind == "float") {
      auto v = std::make_unique<FloatValue>();
      Fill(*v, name, type, file, entry, [&](const std::string& f) { return file.Float(f); });
      lib->entries_.push_back({name, "float", v.get()});
      lib->floats_.push_back(std::move(v));
    } else if (kind == "long") {
      auto v = std::make_unique<LongValue>();
      Fill(*v, name, type, file, entry, [&](const std::string& f) { return ReadLong(file, f); });
      lib->entries_.push_back({name, "long", v.get()});
      lib->longs_.push_back(std::move(v));
    } else {
      file.AddError(entry + "/kind", "expected int, float or long, got \"" + kind + "\"");
    }
  }
  return lib;
}

void LiveValueLibrary::EnableAll() {
  for (auto& e : entries_) {
    if (auto* i = dynamic_cast<IntValue*>(e.value))
      i->OnEnable();
    else if (auto* f = dynamic_cast<FloatValue*>(e.value))
      f->OnEnable();
    else if (auto* l = dynamic_cast<LongValue*>(e.value))
      l->OnEnable();
  }
}

template <class T>
T& LiveValueLibrary::Get(std::string_view name, std::vector<std::unique_ptr<T>>& pool) {
  for (auto& v : pool)
    if (v->name == name) return *v;
  engine::Log().error("no live value \"{}\" of the asked kind in {}: using a runtime stand-in", name, kFileName);
  auto standIn = std::make_unique<T>();
  standIn->name = std::string(name);
  standIn->UpdateSetAction();
  pool.push_back(std::move(standIn));
  return *pool.back();
}

void LiveValueLibrary::CheckAsked(engine::DataFile& file) const {
  // Load keeps names unique, so the first match settles the question: no error for the right kind,
  // one error for another.
  auto check = [&](std::string_view name, std::string_view kind, const char* holder) {
    const std::string asked = detail::AskedAs(holder, kind);
    for (const Entry& e : entries_) {
      if (e.name != name) continue;
      if (e.kind != kind)
        file.AddError("/liveValues", "\"" + e.name + "\" is " + detail::WithArticle(e.kind) + " " + asked);
      return;
    }
    file.AddError("/liveValues", "no live value \"" + std::string(name) + "\" " + asked);
  };
#define QUILLMARK_CHECK_LIVE(getter, valueName, holder) \
  check(#valueName, detail::LiveKindOf<detail::Live##getter>::kind, holder);
  QUILLMARK_LIVE_VALUES_ASKED(QUILLMARK_CHECK_LIVE)
#undef QUILLMARK_CHECK_LIVE
}

IntValue& LiveValueLibrary::Int(std::string_view name) { return Get(name, ints_); }
FloatValue& LiveValueLibrary::Float(std::string_view name) { return Get(name, floats_); }
LongValue& LiveValueLibrary::Long(std::string_view name) { return Get(name, longs_); }

}  // namespace Quillmark::Core
