/*
 * Keeps the installed port in one file-local pointer; a later Install replaces it and null clears
 * it.
 */
#include "economy/ModuleLevelsPort.h"

namespace Quillmark::Economy {

namespace {
ModuleLevelsPort* installed = nullptr;
}  // namespace

ModuleLevelsPort* ModuleLevelsPort::Current() { return installed; }

void ModuleLevelsPort::Install(ModuleLevelsPort* levels) { installed = levels; }

}  // namespace Quillmark::Economy
