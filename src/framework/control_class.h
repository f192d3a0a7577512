#pragma once

#include <span>

#include "framework/com.h"

namespace glyphor {

// What the framework, and the registry, know of a control's class.
struct ControlClass {
    const CLSID& classId;
    const wchar_t* progId;
    const IID& dispatchId;
    const IID& eventsId;
    UINT userTypeNameId;  // in the string table
    UINT toolboxBitmapId;
    DWORD miscStatus;
    std::span<const CLSID> propertyPages;
};

// The verb that containers put in their menus; OLEIVERB_PROPERTIES does the same.
constexpr LONG kPropertiesVerb = 1;

}  // namespace glyphor
