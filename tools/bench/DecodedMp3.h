#pragma once

// A recording decoded in full into memory by libmpg123, before anything is played: the samples
// a bare audio sink plays with no decoding of its own on the way.

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

struct DecodedMp3
{
    // Signed 16-bit samples at the recording's own rate and channels.
    QAudioFormat format;
    QByteArray samples;
    // Why the recording could not be decoded; empty when it was.
    QString error;
    // Seconds of sound decoded.
    double seconds() const
    {
        return format.isValid()
                   ? double(format.framesForBytes(samples.size())) / format.sampleRate()
                   : 0;
    }
};

DecodedMp3 decodeMp3(const QString &path);
