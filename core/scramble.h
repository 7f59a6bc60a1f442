#pragma once

#include <QByteArray>
#include <QString>

// The reversible scrambling of the stored e-mail password: decode 0 scrambles,
// any other value restores.
QString scrambleString(const QString &text, int decode);

QByteArray toUtf8Bytes(const QString &text);
QString fromUtf8Bytes(const QByteArray &bytes);
