#pragma once

#include <QString>

// The five season pictures (JPEG, 1134 x 1000) and the five strip motifs (PNG with alpha, as
// wide for a band height of 100 as the season table's strip width) into `imageDir`.
// Throws std::runtime_error when a file cannot be written.
void writeSeasonPictures(const QString &imageDir);
void writeMotifs(const QString &imageDir);
