#pragma once

#include <QString>

#include "platform/platform.h"

// The Linux help viewer: the desktop user's program for the file's type, through Qt Gui.
// Kept out of corvane_platform, with the window visibility, so that the programs below the
// windows never load Qt Gui.
class LinuxHelpViewer final : public HelpViewer {
public:
    bool open(const QString &file) override;
};

// The Linux services with the desktop help viewer and window visibility: what the monitor
// installs at start.
Platform desktopPlatform();
