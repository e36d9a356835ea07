/*
 * Loads and saves the float through SaveManager under a key parsed from the asset's name.
 */
#include "core/FloatValue.h"

#include "core/SaveManager.h"

namespace Quillmark::Core {

void FloatValue::ReadValue() { SetValue(SaveManager::GetFloat(SaveKey::Parse(name), defaultValue)); }

void FloatValue::PersistValue() { SaveManager::SetFloat(SaveKey::Parse(name), value_); }

}  // namespace Quillmark::Core
