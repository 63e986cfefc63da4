#pragma once

#include "rules/Season.h"

#include <QColor>

// A colour of the book's tables (0x00BBGGRR) as Qt draws it.
inline QColor toQColor(BgrColour c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
