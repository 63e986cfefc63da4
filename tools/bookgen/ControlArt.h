#pragma once

#include <QString>

// The playback button pictures (100 x 100 JPEG: play, pause, stop, replay, each plain and
// _hover) and the magic box's arrows (the built-in arrows, 100 x 46 PNG with alpha, plain and
// _hover) into `imageDir`.
// Throws std::runtime_error when a file cannot be written.
void writeControls(const QString &imageDir);
