#pragma once

#include "Poems.h"

#include <QString>

// Speaks every rhyme's English, Slovak and Czech name (espeak-ng), joins them with short pauses
// and a second of silence at the end (sox) and encodes the result as mono mp3 (lame), named by
// the audio path rule below `bookDir`. Runs the poems in parallel on all cores. Recordings are
// kept in `cacheDir`, when given, and taken from there while their names stay the same.
// Throws std::runtime_error when a tool is missing or fails.
void writeRecordings(const QList<CataloguePoem> &poems, const QString &bookDir,
                     const QString &cacheDir);
