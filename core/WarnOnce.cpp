/*
 * Remembers topics in a function-local set built at first use; its transparent comparator lets a
 * string_view be looked up without making a string.
 */
#include "core/WarnOnce.h"

#include <set>
#include <string>

namespace Quillmark::Core {

namespace {
std::set<std::string, std::less<>>& Warned() {
  static std::set<std::string, std::less<>> warned;
  return warned;
}
}  // namespace

bool WarnOnce::First(std::string_view topic) {
  auto& warned = Warned();
  if (warned.find(topic) != warned.end()) return false;
  warned.emplace(topic);
  return true;
}

void WarnOnce::Reset() { Warned().clear(); }

}  // namespace Quillmark::Core
