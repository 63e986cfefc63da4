/*
 * Runs Mp3Stream::examine on a real recording held in memory and on byte arrays built from it or
 * from junk, checking the verdict and, where the whole recording is present, the frame count. The
 * recording is read once before the cases and not changed after, so the data rows and both tests
 * can share it. The last test sets the reported seconds against a WAV that lame decodes from the
 * same file.
 */
#include "TestFiles.h"

#include "rules/Mp3Stream.h"

#include <QRandomGenerator>
#include <QTest>

using Mp3Stream::Verdict;

// Reading a recording's frames: a real recording of the sample book, as it comes and as discs,
// downloads and editors leave it.
class TestMp3Stream : public QObject
{
    Q_OBJECT

    QByteArray recording;

private Q_SLOTS:
    void initTestCase()
    {
        // If the size check below fails, Qt Test runs none of the cases, so none is judged on an
        // empty or short recording.
        recording = readFile(sampleBook() + QStringLiteral("/MP3/03 Ladybird, Ladybird.mp3"));
        QVERIFY(recording.size() > 10000);
    }

    void verdicts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<bool>("whole"); // all the recording's frames counted
        const QByteArray r = recording;
        // The tag's size is in the header's last four bytes, seven bits each: 01 00 is 1 * 128 + 0
        // = 128. Without the explicit 10 the literal would end at its first zero byte.
        const QByteArray id3v2 = QByteArray("ID3\x03\x00\x00\x00\x00\x01\x00", 10) +
                                 QByteArray(128, 'x'); // a 128-byte tag body
        QByteArray id3v1 = "TAG" + QByteArray(125, ' ');
        QByteArray noise(20000, Qt::Uninitialized);
        // The fixed seed gives the same noise on each run, so the verdicts on it are repeatable.
        QRandomGenerator random(7);
        for (char &c : noise)
            c = char(random.bounded(256));
        QTest::addRow("as made") << r << Verdict::Playable << true;
        QTest::addRow("ID3v2 tag before") << id3v2 + r << Verdict::Playable << true;
        QTest::addRow("ID3v1 tag after") << r + id3v1 << Verdict::Playable << true;
        QTest::addRow("APE tag after")
            << r + "APETAGEX" + QByteArray(24, '\0') << Verdict::Playable << true;
        QTest::addRow("a few stray bytes before")
            << QByteArray(40, 'j') + r << Verdict::Playable << true;
        QTest::addRow("cut inside a frame") << r.chopped(100) << Verdict::Truncated << false;
        QTest::addRow("zero bytes") << QByteArray() << Verdict::Empty << false;
        // A tag with no frames after it counts as empty, not as something other than audio.
        QTest::addRow("only a tag") << id3v2 << Verdict::Empty << false;
        QTest::addRow("a web page")
            << QByteArray("<!DOCTYPE html><html>404</html>\n") << Verdict::NotAudio << false;
        QTest::addRow("random bytes") << noise << Verdict::NotAudio << false;
        QTest::addRow("a frame's worth of recording in noise")
            << noise + r.left(2000) + noise << Verdict::NotAudio << false;
    }
    void verdicts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Verdict, verdict);
        QFETCH(bool, whole);
        const Mp3Stream::Report report = Mp3Stream::examine(bytes);
        QCOMPARE(report.verdict, verdict);
        // Tags and stray bytes must neither add frames nor hide them, so the count has to equal
        // that of the bare recording.
        if (whole) {
            const Mp3Stream::Report plain = Mp3Stream::examine(recording);
            QCOMPARE(report.frames, plain.frames);
        }
    }

    // The length read from the frames is the length the recording plays.
    void length()
    {
#ifdef Q_OS_WIN
        QSKIP("the recording is decoded by lame, a program of the build machine, not of Windows");
#endif
        const Mp3Stream::Report r = Mp3Stream::examine(recording);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("decoded.wav"));
        const ProcessRun lame = runProcess(
            QStringLiteral("lame"),
            {"--decode", "--quiet", sampleBook() + "/MP3/03 Ladybird, Ladybird.mp3", out});
        QCOMPARE(lame.exitCode, 0);
        // 16-bit mono, the rate from the WAV header, the samples after its 44 bytes.
        const QByteArray wav = readFile(out);
        quint32 rate = 0;
        // The sample rate is at byte 24 of the header, little-endian, and is copied in the
        // machine's own byte order.
        memcpy(&rate, wav.constData() + 24, 4);
        QVERIFY(rate > 0);
        // At 22050 Hz, a file of 441044 bytes gives 441000 / 2 / 22050 = 10 seconds.
        const double decoded = double(wav.size() - 44) / 2 / rate;
        // lame's own padding at both ends: a frame or two.
        QVERIFY2(std::abs(r.seconds - decoded) < 0.15,
                 qPrintable(QStringLiteral("%1 s against %2 s").arg(r.seconds).arg(decoded)));
    }
};

QTEST_GUILESS_MAIN(TestMp3Stream)
#include "tst_mp3stream.moc"
