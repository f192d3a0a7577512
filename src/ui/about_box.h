#pragma once

#include "framework/dialog.h"

namespace glyphor {

// Shows what the module's own version resource says.
class CAboutBox final : public CDialog {
public:
    CAboutBox();

private:
    void OnInitDialog() override;
};

}  // namespace glyphor
