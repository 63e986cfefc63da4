#include "rules/Mp3Stream.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <optional>

namespace Mp3Stream {
namespace {

// The words the user reads, in the translations' context "Mp3Stream".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Mp3Stream)
};

struct Frame
{
    int length;
    int samples;
    int rate;
};

// Bit rates in kbit/s by bit rate index 1 to 14: MPEG-1 layers I, II, III; MPEG-2 and 2.5
// layer I; MPEG-2 and 2.5 layers II and III.
constexpr std::array<std::array<int, 14>, 5> bitRates = {{
    {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
}};

// The frame whose header starts at `at`, if one does.
std::optional<Frame> frameAt(const QByteArray &data, qsizetype at)
{
    if (at + 4 > data.size())
        return std::nullopt;
    const auto byte = [&](qsizetype i) { return std::uint8_t(data[at + i]); };
    if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (byte(1) >> 3) & 3; // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = (byte(1) >> 1) & 3;   // 1: III, 2: II, 3: I
    const int bitRateIndex = byte(2) >> 4;
    const int rateIndex = (byte(2) >> 2) & 3;
    const int padding = (byte(2) >> 1) & 1;
    // Free-format streams name no bit rate; nothing here writes them.
    if (version == 1 || layer == 0 || bitRateIndex == 0 || bitRateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const int bitRate = bitRates[table][bitRateIndex - 1] * 1000;
    const int rates[3] = {44100, 48000, 32000};
    const int rate = rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (layer == 3)
        return Frame{(12 * bitRate / rate + padding) * 4, 384, rate};
    const int samples = layer == 2 || mpeg1 ? 1152 : 576;
    return Frame{samples / 8 * bitRate / rate + padding, samples, rate};
}

// The length of a tag that starts at `at`: ID3v2 before the frames, ID3v1, APE or Lyrics3
// after them; 0 where none starts.
qsizetype tagAt(const QByteArray &data, qsizetype at)
{
    const QByteArray rest = QByteArray::fromRawData(data.constData() + at, data.size() - at);
    if (rest.startsWith("ID3") && rest.size() >= 10) {
        qsizetype size = 0;
        for (int i = 6; i < 10; ++i)
            size = (size << 7) | (std::uint8_t(rest[i]) & 0x7F);
        const bool footer = std::uint8_t(rest[5]) & 0x10;
        return 10 + size + (footer ? 10 : 0);
    }
    // Tags at the end run to the end of the file.
    if (rest.startsWith("TAG") || rest.startsWith("APETAGEX") || rest.startsWith("LYRICSBEGIN"))
        return rest.size();
    return 0;
}

} // namespace

Report examine(const QByteArray &data)
{
    Report report;
    qsizetype at = 0;
    qsizetype stray = 0;
    qsizetype audio = 0;
    while (at < data.size()) {
        if (const qsizetype tag = tagAt(data, at)) {
            at += tag;
            continue;
        }
        const std::optional<Frame> frame = frameAt(data, at);
        // A frame counts where the next one, a tag or the end follows it: four bytes that look
        // like a header by chance are not a frame.
        if (frame && frame->length > 4) {
            const qsizetype next = at + frame->length;
            if (next > data.size()) {
                // Only a header that follows other frames says that the stream was cut off.
                if (report.frames > 0) {
                    report.verdict = Verdict::Truncated;
                    return report;
                }
            } else if (next == data.size() || frameAt(data, next) || tagAt(data, next)) {
                ++report.frames;
                report.seconds += double(frame->samples) / frame->rate;
                audio += frame->length;
                at = next;
                continue;
            }
        }
        ++stray;
        ++at;
    }
    if (report.frames == 0)
        report.verdict = audio == 0 && stray == 0 ? Verdict::Empty : Verdict::NotAudio;
    else
        report.verdict = stray > audio ? Verdict::NotAudio : Verdict::Playable;
    return report;
}

QString describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Playable:
        return {};
    case Verdict::Empty:
        return Texts::tr("soubor je prázdný");
    case Verdict::NotAudio:
        return Texts::tr("soubor není zvuková nahrávka MP3");
    case Verdict::Truncated:
        return Texts::tr("soubor je neúplný, jeho konec chybí");
    }
    return {};
}

} // namespace Mp3Stream
