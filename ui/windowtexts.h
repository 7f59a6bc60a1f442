#pragma once

#include <QString>
#include <QStringList>

// Texts the main window builds once at start and the live views read (GUI thread).

// Captions of the data views' time rows: discharge time, shutdown countdown,
// remaining time.
extern QStringList timeRowCaptions;
// Captions of the battery count (0) and group (1) labels of the power-flow picture.
extern QStringList batteryParamTexts;

// The status bar's run time: "hh:mm:ss", with "DDd:" in front from one day on.
QString formatRunTime(unsigned int seconds);
