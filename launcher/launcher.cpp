/*
 * Builds the monitor's command line from the screen's dpi and starts it as a process that outlives
 * the launcher.
 */
#include "launcher/launcher.h"

#include <QDir>
#include <QProcess>

const QString uiProgramName = QStringLiteral("CorvaneUi");

QString scaleFactorText(qreal logicalDpi)
{
    // 120 dpi gives "1.25" and 96 gives "1"; the decimal point stays a dot in every locale.
    return QString::number(logicalDpi / 96.0, 'g', 6);
}

QStringList monitorArguments(qreal logicalDpi)
{
    return {QStringLiteral("1"), scaleFactorText(logicalDpi)};
}

bool startMonitor(const QString &folder, qreal logicalDpi)
{
    const QString program = QDir(folder).absoluteFilePath(uiProgramName);
    return QProcess::startDetached(program, monitorArguments(logicalDpi), folder);
}
