#pragma once

#include <QByteArray>
#include <QString>

// What an mp3 recording holds, read from its frame headers without decoding it: whether it is
// a whole stream of MPEG audio frames, and how long it plays. A recording that fails here would
// be silent or cut short, whatever plays it.
namespace Mp3Stream {

enum class Verdict
{
    Playable,
    // No bytes, or only tags.
    Empty,
    // No run of MPEG audio frames: another kind of file under an .mp3 name.
    NotAudio,
    // The last frame ends beyond the end of the file: copied or downloaded only in part.
    Truncated
};

struct Report
{
    Verdict verdict = Verdict::Empty;
    int frames = 0;
    double seconds = 0;
};

Report examine(const QByteArray &data);

// The words for what is wrong (translated), to follow "the recording … cannot be played: "; empty
// for a playable one.
QString describe(Verdict verdict);

} // namespace Mp3Stream
