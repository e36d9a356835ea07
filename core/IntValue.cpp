/*
 * Loading goes through SetValue, while saving writes value_ directly, both under the key parsed
 * from name.
 */
#include "core/IntValue.h"

#include "core/SaveManager.h"

namespace Quillmark::Core {

void IntValue::ReadValue() { SetValue(SaveManager::GetInt(SaveKey::Parse(name), defaultValue)); }

void IntValue::PersistValue() { SaveManager::SetInt(SaveKey::Parse(name), value_); }

}  // namespace Quillmark::Core
