#include "core/RaiseScope.h"

#include <vector>

namespace Quillmark::Core::detail {

namespace {
std::vector<std::unique_ptr<ListenerNodeBase>>& Graveyard() {
  static std::vector<std::unique_ptr<ListenerNodeBase>> nodes;
  return nodes;
}
}  // namespace

void BuryListener(std::unique_ptr<ListenerNodeBase> node) {
  Graveyard().push_back(std::move(node));
  graveyardPending = true;
}

void EmptyGraveyard() {
  // Freeing a node may run a captured object's destructor, which may itself drop subscriptions;
  // those go straight to the delete since no raise is running any more.
  auto nodes = std::move(Graveyard());
  Graveyard().clear();
  graveyardPending = false;
  nodes.clear();
}

}  // namespace Quillmark::Core::detail
