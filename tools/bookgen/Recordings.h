#pragma once

#include "Poems.h"

#include <QString>

// Speaks every rhyme's English, Slovak and Czech name (espeak-ng), joins them with short pauses
// and a second of silence at the end (sox) and encodes the result as mono mp3 (lame), named by
// the audio path rule below `bookDir`. Runs the poems in parallel on all cores.
// Throws std::runtime_error when a tool is missing or fails.
void writeRecordings(const QList<Poem> &poems, const QString &bookDir);
