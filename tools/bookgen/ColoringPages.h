#pragma once

#include <QString>

// The colouring pages of the book in `bookDir`: black line art on white, landscape 2070 x 1500,
// named "NN#page.png", with thumbnails of at most 150 x 106 under the same names.
// Throws std::runtime_error when a file cannot be written.
void writeColoringPages(const QString &bookDir);
