#pragma once

#include "framework/control_class.h"

// Each of these throws when the registry refuses. Removing what is not there succeeds.

namespace glyphor {

void RegisterModuleTypeLib();
void UnregisterModuleTypeLib();

// An apartment-threaded class that this module serves.
void RegisterServerClass(const CLSID& classId, UINT userTypeNameId);
void UnregisterServerClass(const CLSID& classId);

void RegisterControlClass(const ControlClass& control);
void UnregisterControlClass(const ControlClass& control);

}  // namespace glyphor
