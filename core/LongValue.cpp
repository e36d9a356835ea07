/*
 * Keeps a long value in the save store under its own name, read through SetValue.
 */
#include "core/LongValue.h"

#include "core/SaveManager.h"

namespace Quillmark::Core {

void LongValue::ReadValue() { SetValue(SaveManager::GetLong(SaveKey::Parse(name), defaultValue)); }

void LongValue::PersistValue() { SaveManager::SetLong(SaveKey::Parse(name), value_); }

}  // namespace Quillmark::Core
