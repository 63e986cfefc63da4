#pragma once

#include <QRect>

// Where a colouring page lands on the printed sheet: from the top-left corner of the printable
// area, as wide as the page width in device pixels and 750/1035 of that high. The picture is
// always stretched to this shape, whatever its own proportions.
//
// The numbers are worked out as printed pages have always been: scale = pageWidth / 1035,
// divided in extended precision and kept as a double; Right = 1035 * scale and Bottom = 750 *
// scale, each product formed in extended precision from that double and truncated toward zero. So
// Right is the page width, or one pixel less when the kept scale lies below the exact quotient
// (3300 gives 3299).
//
// The rectangle's Left, Top, Right and Bottom are 0, 0, Right, Bottom; it is returned as the
// QRect at x 0, y 0 with width Right and height Bottom, which is what QPainter::drawImage fills
// (so QRect::right() is Right - 1 in Qt's inclusive convention).
QRect printRect(int pageWidth);
