#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// Rewrites one settings side file whole: its table dropped, created again and filled with
// the rows in order, all in one transaction, so that a failure leaves the old table as it
// was. The values are bound. Creates the settings folder (that folder only) when missing.
// Returns false when the file could not be rewritten, or was not because the settings
// folder was replaced in this run (core/settingswrite.h). GUI thread; the connection name
// is used only while this runs.
bool rewriteSideTable(const QString &path, const QString &connection, const QString &table,
                      const QString &createStatement, const QList<QVariantList> &rows);
