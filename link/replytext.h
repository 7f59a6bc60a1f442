#pragma once

#include <QByteArray>
#include <QString>

// Field conversions of the UPS replies. Columns count bytes from 0; a field ends at
// its first NUL byte.

// The bytes up to the first NUL as text (one character per byte).
QString replyText(const QByteArray &bytes);
// Lower-case hexadecimal, two digits per byte, no separators.
QString hexText(const QByteArray &bytes);
// A decimal number, surrounding spaces ignored; 0 when it does not convert.
float midToFloat(const QByteArray &reply, int pos, int len);
// One character as a decimal digit; 0 when it is none.
short midToShort(const QByteArray &reply, int pos);
// A text field, spaces kept.
QString midToText(const QByteArray &reply, int pos, int len);

bool isDigitAt(const QByteArray &reply, int pos);
bool digitsAt(const QByteArray &reply, int from, int to);
bool charAt(const QByteArray &reply, int pos, char c);
bool bitAt(const QByteArray &reply, int pos);
