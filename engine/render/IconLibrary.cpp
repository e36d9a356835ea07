#include "engine/render/IconLibrary.h"

#include <atomic>

namespace engine {

namespace {
// Serials are unique across every library of the process, so a renderer that has drawn one
// World's icon never mistakes another World's icon of the same id for it.
std::atomic<uint64_t> nextSerial{0};
}  // namespace

IconLibrary& IconLibrary::Of(World& world) {
  if (auto* l = world.GetSystem<IconLibrary>()) return *l;
  return world.AddOwnedSystem<IconLibrary>({});
}

void IconLibrary::Register(const std::string& id, IconSource source) {
  source.serial = ++nextSerial;
  sources_[id] = std::move(source);
}

void IconLibrary::Remove(const std::string& id) { sources_.erase(id); }

const IconSource* IconLibrary::Find(const std::string& id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

}  // namespace engine
