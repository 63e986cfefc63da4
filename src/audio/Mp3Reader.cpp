/*
 * Loads a whole mp3 into memory, has its frames examined, and lets libmpg123 decode it from there
 * through read and seek callbacks. Opening, changing the format and rewinding all go through
 * start(), which reopens the decoder at the first byte, so each of them begins again at the first
 * sample. The callbacks work on the reader's own bytes and position, so the bytes must stay
 * unchanged while the decoder is open. The full check decodes through the same open and read
 * calls.
 */
#include "audio/Mp3Reader.h"

#include "rules/FileErrors.h"

#include <QCoreApplication>
#include <QFile>

#include <mpg123.h>

#include <algorithm>
#include <cstring>

namespace {
// The words the user reads, in the translations' context "Mp3Reader".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Mp3Reader)
};
} // namespace

// libmpg123 reads the recording from memory through these, as from a file.
struct Mp3ReaderIo
{
    // Copies at most what is left, so at the end of the data it returns 0, which libmpg123 takes
    // as the end of the file. What is left is never negative, because seek() keeps the position
    // within the data.
    static mpg123_ssize_t read(void *handle, void *out, size_t size)
    {
        auto *reader = static_cast<Mp3Reader *>(handle);
        const qint64 left = reader->m_data.size() - reader->m_position;
        const qint64 n = std::min<qint64>(left, qint64(size));
        std::memcpy(out, reader->m_data.constData() + reader->m_position, size_t(n));
        reader->m_position += n;
        return mpg123_ssize_t(n);
    }
    static off_t seek(void *handle, off_t offset, int whence)
    {
        auto *reader = static_cast<Mp3Reader *>(handle);
        // With SEEK_SET the offset is already the target. In 1000 bytes, SEEK_END with -128 leads
        // to 872.
        qint64 to = offset;
        if (whence == SEEK_CUR)
            to += reader->m_position;
        else if (whence == SEEK_END)
            to += reader->m_data.size();
        // The position just past the last byte is allowed, and the next read there gives 0. A
        // refused seek leaves the position where it was.
        if (to < 0 || to > reader->m_data.size())
            return off_t(-1);
        reader->m_position = to;
        return off_t(to);
    }
};

// Owns the libmpg123 handle. `open` is true only between a successful mpg123_open_handle() and the
// matching close, so the destructor closes just what was opened.
struct Mp3Reader::Decoder
{
    mpg123_handle *handle = nullptr;
    bool open = false;

    // The handle is null when libmpg123 cannot make one; Mp3Reader::open() tests for that before
    // using it.
    Decoder() { handle = mpg123_new(nullptr, nullptr); }
    ~Decoder()
    {
        if (open)
            mpg123_close(handle);
        mpg123_delete(handle);
    }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;
};

QString Mp3Reader::Problem::describe(const QString &path) const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Unreadable:
        return describeFileProblem(path, fileError);
    case Kind::Frames:
        return Mp3Stream::describe(verdict);
    case Kind::Undecodable:
        return Texts::tr("zvuk v souboru nelze dekódovat");
    }
    return {};
}

Mp3Reader::Mp3Reader() = default;

Mp3Reader::~Mp3Reader() = default;

bool Mp3Reader::isOpen() const
{
    return m_decoder && m_decoder->open;
}

void Mp3Reader::close()
{
    // The decoder goes first, as it reads from the data cleared next.
    m_decoder.reset();
    m_data.clear();
    m_position = 0;
    m_native = {};
    m_format = {};
    m_problem = {};
}

Mp3Reader::Problem Mp3Reader::open(const QString &path)
{
    close();
    QFile file(path);
    // The comma reads the data only once the file is open, then tests the error: readAll() returns
    // whatever it got, and only error() tells that the reading broke off.
    if (!file.open(QIODevice::ReadOnly) || (m_data = file.readAll(), file.error())) {
        m_problem.kind = Problem::Kind::Unreadable;
        m_problem.fileError = file.error();
        m_data.clear();
        return m_problem;
    }
    // A recording read through beforehand: libmpg123 would play a cut off or foreign file as
    // far as it makes sense of it, the frames say whether that is the whole recording.
    const Mp3Stream::Verdict verdict = Mp3Stream::examine(m_data).verdict;
    if (verdict != Mp3Stream::Verdict::Playable) {
        m_problem.kind = Problem::Kind::Frames;
        m_problem.verdict = verdict;
        m_data.clear();
        return m_problem;
    }
    m_decoder = std::make_unique<Decoder>();
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // An empty format is not valid, so start() forces nothing and the decoder reports the
    // recording's own rate and channels.
    if (!m_decoder->handle || !start({}) ||
        mpg123_getformat(m_decoder->handle, &rate, &channels, &encoding) != MPG123_OK) {
        m_problem.kind = Problem::Kind::Undecodable;
        m_decoder.reset();
        m_data.clear();
        return m_problem;
    }
    // Set before setFormat(), because start() compares the wanted rate with the native one. The
    // samples are taken as 16-bit whatever encoding was reported.
    m_native = {int(rate), channels, Format::Sample::Int16};
    if (!setFormat(m_native)) {
        m_problem.kind = Problem::Kind::Undecodable;
        m_decoder.reset();
        m_data.clear();
    }
    return m_problem;
}

// Opens the decoder at the first byte for `format`, closing it first if it was open. After false
// it stays closed, so isOpen() is false until a later start succeeds.
bool Mp3Reader::start(const Format &format)
{
    mpg123_handle *h = m_decoder->handle;
    if (m_decoder->open) {
        mpg123_close(h);
        m_decoder->open = false;
    }
    m_position = 0;
    // Gapless decoding leaves out the silence an encoder adds at the start and end, where the file
    // records its length.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.);
    if (format.isValid()) {
        // The decoder's own rate conversion where the device wants another rate.
        mpg123_param(h, MPG123_FORCE_RATE, format.rate == m_native.rate ? 0 : format.rate, 0.);
        // Clears the output formats accepted so far, so that the one allowed below is the only one
        // the decoder may deliver.
        mpg123_format_none(h);
        const int encoding =
            format.sample == Format::Sample::Int16 ? MPG123_ENC_SIGNED_16 : MPG123_ENC_FLOAT_32;
        if (mpg123_format(h, format.rate, format.channels == 1 ? MPG123_MONO : MPG123_STEREO,
                          encoding) != MPG123_OK)
            return false;
    }
    // No cleanup callback is given, as the reader owns the data. The callbacks get `this` back as
    // their handle.
    if (mpg123_replace_reader_handle(h, &Mp3ReaderIo::read, &Mp3ReaderIo::seek, nullptr) !=
            MPG123_OK ||
        mpg123_open_handle(h, this) != MPG123_OK)
        return false;
    m_decoder->open = true;
    return true;
}

// More than two channels are refused here, since start() asks for stereo for every count but one.
// The rate and channels the decoder reports must match the request before the format is taken
// over.
bool Mp3Reader::setFormat(const Format &format)
{
    if (!m_decoder || !format.isValid() || format.channels > 2)
        return false;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (!start(format) ||
        mpg123_getformat(m_decoder->handle, &rate, &channels, &encoding) != MPG123_OK ||
        rate != format.rate || channels != format.channels) {
        // Still as it was, from the first sample.
        if (m_format.isValid())
            start(m_format);
        return false;
    }
    m_format = format;
    return true;
}

qint64 Mp3Reader::read(char *out, qint64 max)
{
    if (!isOpen() || !m_format.isValid())
        return -1;
    const qint64 frame = m_format.bytesPerFrame();
    // Rounds down to whole frames: with 16-bit stereo, 4 bytes a frame, 16383 becomes 16380. A
    // `max` smaller than one frame gives 0, the same answer as the end of the recording.
    max -= max % frame;
    qint64 total = 0;
    while (total < max) {
        size_t done = 0;
        const int result =
            mpg123_read(m_decoder->handle, reinterpret_cast<unsigned char *>(out) + total,
                        size_t(max - total), &done);
        // Counted before the result is looked at, since the last bytes can come together with
        // MPG123_DONE.
        total += qint64(done);
        if (result == MPG123_DONE)
            break;
        // MPG123_NEW_FORMAT only announces the output format, so the loop goes on reading.
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            m_problem.kind = Problem::Kind::Undecodable;
            return -1;
        }
    }
    return total - total % frame;
}

bool Mp3Reader::rewind()
{
    // Opened afresh rather than sought back: the decoder's state after a seek differs in the
    // first samples, and the recording is in memory.
    if (!isOpen())
        return false;
    if (start(m_format))
        return true;
    m_problem.kind = Problem::Kind::Undecodable;
    return false;
}

Mp3Reader::Problem Mp3Reader::check(const QString &path)
{
    Mp3Reader reader;
    if (const Problem problem = reader.open(path))
        return problem;
    char buffer[16384];
    qint64 decoded = 0;
    // Ends at 0, the end of the recording; a negative count is a failure whose reason the reader
    // keeps.
    for (qint64 n; (n = reader.read(buffer, sizeof buffer)) != 0;) {
        if (n < 0)
            return reader.problem();
        decoded += n;
    }
    // Whole frames that yield not one byte of sound count as undecodable too.
    if (decoded == 0)
        return Problem{Problem::Kind::Undecodable, QFileDevice::NoError,
                       Mp3Stream::Verdict::Playable};
    return {};
}
