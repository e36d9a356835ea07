/*
 * Deactivates the owning game object from its own Awake callback.
 */
#include "economy/HideOnCreate.h"

namespace Quillmark::Economy {

void HideOnCreate::Awake() { gameObject()->SetActive(false); }

}  // namespace Quillmark::Economy
