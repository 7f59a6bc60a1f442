#pragma once

#include <QString>
#include <QStringList>

// The monitor's file name; it lies beside the launcher.
extern const QString uiProgramName;

// The screen's scale factor as the monitor reads it: dpi / 96, 'g' format, 6 digits.
QString scaleFactorText(qreal logicalDpi);

// The monitor's command line: "1" (so the factor stands second) and the scale factor.
QStringList monitorArguments(qreal logicalDpi);

// Starts the monitor in folder by its absolute path, detached, with folder as its working
// folder. A bare name would be searched in PATH and could start another program.
bool startMonitor(const QString &folder, qreal logicalDpi);
