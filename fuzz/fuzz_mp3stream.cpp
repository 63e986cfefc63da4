// The reading of a recording's frames on arbitrary bytes: it ends, and its verdict agrees with
// what it counted; a playable stream stays playable with a tag in front of it.
#include "FuzzCheck.h"

#include "rules/Mp3Stream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Mp3Stream::Report r = Mp3Stream::examine(bytes);
    const QString what = QString::number(r.frames) + " frames";
    switch (r.verdict) {
    case Mp3Stream::Verdict::Playable:
        FUZZ_CHECK(r.frames > 0 && r.seconds > 0, what);
        break;
    case Mp3Stream::Verdict::Empty:
        FUZZ_CHECK(r.frames == 0, what);
        break;
    case Mp3Stream::Verdict::NotAudio:
    case Mp3Stream::Verdict::Truncated:
        break;
    }
    // The lowest bit rate, 8 kbit/s, takes about a byte for each millisecond; a frame's length
    // is rounded down, by less than a hundredth.
    FUZZ_CHECK(r.seconds <= double(size) * 1.01 / 1000, what);
    if (r.verdict == Mp3Stream::Verdict::Playable) {
        const QByteArray tagged =
            QByteArray("ID3\x04\x00\x00\x00\x00\x00\x05", 10) + QByteArray(5, '\0') + bytes;
        FUZZ_CHECK(Mp3Stream::examine(tagged).verdict == Mp3Stream::Verdict::Playable, what);
    }
    return 0;
}
