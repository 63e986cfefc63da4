/*
 * Reads a file into memory, feeds all of it to libmpg123 and collects the decoded samples until
 * the decoder wants more input. A failure sets `error` and returns at once, possibly with samples
 * already gathered, so a caller looks at `error` first.
 */
#include "DecodedMp3.h"

#include <QFile>

#include <mpg123.h>

#include <memory>

DecodedMp3 decodeMp3(const QString &path)
{
    DecodedMp3 decoded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        decoded.error = file.errorString();
        return decoded;
    }
    // The whole file is handed to the decoder from memory: no file names pass to the library,
    // whatever the system spells them in.
    const QByteArray bytes = file.readAll();
    // Needed before libmpg123 1.27, a no-op since.
    static const int initialised = mpg123_init();
    // The static is set once per process, so a failed initialisation is reported again by every
    // later call.
    if (initialised != MPG123_OK) {
        decoded.error = QString::fromUtf8(mpg123_plain_strerror(initialised));
        return decoded;
    }
    int code = MPG123_OK;
    // The deleter frees the decoder on each of the returns below.
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle *)> decoder(mpg123_new(nullptr, &code),
                                                                      &mpg123_delete);
    if (!decoder) {
        decoded.error = QString::fromUtf8(mpg123_plain_strerror(code));
        return decoded;
    }
    mpg123_handle *h = decoder.get();
    // 16-bit samples at whatever rate and channels the recording has.
    mpg123_format_none(h);
    // mpg123_format_none() has cleared what the decoder may put out; each rate it supports is now
    // allowed again, with 16-bit samples alone.
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(h) != MPG123_OK ||
        mpg123_feed(h, reinterpret_cast<const unsigned char *>(bytes.constData()),
                    size_t(bytes.size())) != MPG123_OK) {
        decoded.error = QString::fromUtf8(mpg123_strerror(h));
        return decoded;
    }
    unsigned char chunk[64 * 1024];
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(h, chunk, sizeof chunk, &done);
        // Appended before the result is looked at, because a read that ends with MPG123_NEED_MORE
        // or MPG123_DONE can still have delivered samples.
        decoded.samples.append(reinterpret_cast<const char *>(chunk), qsizetype(done));
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            // The first format report comes before any sample. One after samples is a change, and
            // a single `format` could not describe both parts.
            if (!decoded.samples.isEmpty()) {
                decoded.error = QStringLiteral("the recording changes its format midway");
                return decoded;
            }
            decoded.format.setSampleRate(int(rate));
            decoded.format.setChannelCount(channels);
            decoded.format.setSampleFormat(QAudioFormat::Int16);
        } else if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            // All that was fed is decoded.
            break;
        } else if (result != MPG123_OK) {
            decoded.error = QString::fromUtf8(mpg123_strerror(h));
            return decoded;
        }
    }
    // Input without a single MP3 frame ends the loop with no format set, and is turned into an
    // error here.
    if (!decoded.format.isValid() || decoded.samples.isEmpty())
        decoded.error = QStringLiteral("no sound in the recording");
    return decoded;
}
