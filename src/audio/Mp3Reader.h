#pragma once

#include "rules/Mp3Stream.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

// A recording's samples as the program plays them: the mp3 file read whole through QFile (so any
// path in any script opens on every system), its frames checked (rules/Mp3Stream) and decoded by
// libmpg123, into the sample format the sound device takes. The player and the checker read
// recordings through this one reader, so they agree on which recordings play.
class Mp3Reader
{
public:
    // How samples are laid out: frames of `channels` interleaved samples, `rate` frames a second.
    struct Format
    {
        enum class Sample
        {
            Int16,
            Float
        };
        int rate = 0;
        int channels = 0;
        Sample sample = Sample::Int16;

        int bytesPerFrame() const { return channels * (sample == Sample::Int16 ? 2 : 4); }
        bool isValid() const { return rate > 0 && channels > 0; }
        bool operator==(const Format &o) const
        {
            return rate == o.rate && channels == o.channels && sample == o.sample;
        }
        bool operator!=(const Format &o) const { return !(*this == o); }
    };

    // Why a recording cannot be played.
    struct Problem
    {
        enum class Kind
        {
            None,
            // The file could not be opened or read: `fileError` says how.
            Unreadable,
            // The frames do not make a whole recording: `verdict` says how.
            Frames,
            // The frames are whole, yet the decoder cannot make sound of them.
            Undecodable
        };
        Kind kind = Kind::None;
        QFileDevice::FileError fileError = QFileDevice::NoError;
        Mp3Stream::Verdict verdict = Mp3Stream::Verdict::Playable;

        explicit operator bool() const { return kind != Kind::None; }
        // The words for it, in the program's language, to follow "the recording … cannot be
        // played: "; `path` is the file as the user knows it.
        QString describe(const QString &path) const;
    };

    Mp3Reader();
    ~Mp3Reader();
    Mp3Reader(const Mp3Reader &) = delete;
    Mp3Reader &operator=(const Mp3Reader &) = delete;

    // Reads the recording at `path` and gets ready to decode it from its first sample, in its
    // own format. Whatever was open before is closed.
    Problem open(const QString &path);
    void close();
    bool isOpen() const;

    // The recording's own rate and channels (samples as 16-bit integers).
    Format nativeFormat() const { return m_native; }
    Format format() const { return m_format; }
    // Decodes into `format` from now on, starting again from the first sample: libmpg123
    // converts the rate and the channels. False where it cannot.
    bool setFormat(const Format &format);

    // Decodes up to `max` bytes (whole frames) into `out`: the number of bytes, 0 at the end of
    // the recording, -1 where decoding failed (problem() says so).
    qint64 read(char *out, qint64 max);
    // Back to the first sample.
    bool rewind();
    Problem problem() const { return m_problem; }

    // Reads and decodes the whole recording at `path`, as the player would play it: why it
    // cannot be played, or nothing.
    static Problem check(const QString &path);

private:
    bool start(const Format &format);

    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;
    QByteArray m_data;
    qint64 m_position = 0; // where the decoder reads in m_data
    Format m_native;
    Format m_format;
    Problem m_problem;

    friend struct Mp3ReaderIo;
};
