#include "TestFiles.h"

#include "audio/Mp3Reader.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>

// The recordings' reader on mp3 files made here by sox and lame: every sample rate a recording
// may have, mono and stereo, decoded whole and from its first sample, converted to what a sound
// device takes, and the broken files named as the player and the checker name them.
class TestMp3Reader : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A recording of `seconds` of a tone at `rate` Hz with `channels`: its path, and the
    // number of frames sox wrote.
    QString makeRecording(int rate, int channels, double seconds)
    {
        const QString base = dir.filePath(QStringLiteral("tone-%1-%2").arg(rate).arg(channels));
        const QString wav = base + QStringLiteral(".wav");
        const QString mp3 = base + QStringLiteral(".mp3");
        if (QFileInfo::exists(mp3))
            return mp3;
        const ProcessRun sox =
            runProcess(QStringLiteral("sox"),
                       {"-n", "-r", QString::number(rate), "-c", QString::number(channels), "-b",
                        "16", wav, "synth", QString::number(seconds), "sine", "440"});
        if (sox.exitCode != 0)
            return {};
        // At a bit rate whose first frame holds the encoder's note of its delay and padding, as
        // a recording made for the book does: lame's lowest for 8 kHz mono has no room for it.
        const ProcessRun lame =
            runProcess(QStringLiteral("lame"), {"--quiet", "-b", "128", wav, mp3});
        return lame.exitCode == 0 ? mp3 : QString();
    }

    // Decodes the rest of the recording; the bytes.
    static QByteArray decodeAll(Mp3Reader &reader)
    {
        QByteArray all;
        char buffer[10000];
        for (qint64 n; (n = reader.read(buffer, sizeof buffer)) > 0;)
            all.append(buffer, n);
        return all;
    }

private Q_SLOTS:
    void everyRateAndChannels_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        for (const int rate : {8000, 22050, 44100, 48000}) {
            for (const int channels : {1, 2})
                QTest::addRow("%d Hz, %s", rate, channels == 1 ? "mono" : "stereo")
                    << rate << channels;
        }
    }
    // Decoded in its own format, a recording gives back every frame that was encoded, none
    // skipped at its start nor added at its end; converted to float stereo at 48 kHz, as some
    // devices take only that, it lasts as long; rewound, it starts over with the same samples.
    void everyRateAndChannels()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        const double seconds = 0.75;
        const QString path = makeRecording(rate, channels, seconds);
        QVERIFY2(!path.isEmpty(), "sox or lame failed");
        Mp3Reader reader;
        QVERIFY(!reader.open(path));
        QCOMPARE(reader.nativeFormat().rate, rate);
        QCOMPARE(reader.nativeFormat().channels, channels);
        QCOMPARE(reader.format(), reader.nativeFormat());

        const QByteArray own = decodeAll(reader);
        QCOMPARE(own.size() / reader.format().bytesPerFrame(), qRound(seconds * rate));
        // The tone is there from the first frames on.
        const auto *samples = reinterpret_cast<const qint16 *>(own.constData());
        int loud = 0;
        for (int i = 0; i < rate / 100 * channels; ++i)
            loud = std::max(loud, std::abs(int(samples[i])));
        QVERIFY2(loud > 3000, qPrintable(QString::number(loud)));

        QVERIFY(reader.rewind());
        QCOMPARE(decodeAll(reader), own);

        const Mp3Reader::Format device{48000, 2, Mp3Reader::Format::Sample::Float};
        QVERIFY(reader.setFormat(device));
        QCOMPARE(reader.format(), device);
        const QByteArray converted = decodeAll(reader);
        const double length = double(converted.size()) / device.bytesPerFrame() / device.rate;
        QVERIFY2(std::abs(length - seconds) < 0.01, qPrintable(QString::number(length)));
        float peak = 0;
        for (qsizetype i = 0; i + 4 <= converted.size(); i += 4) {
            float v;
            std::memcpy(&v, converted.constData() + i, 4);
            peak = std::max(peak, std::abs(v));
        }
        QVERIFY2(peak > 0.2f && peak <= 1.0f, qPrintable(QString::number(peak)));
    }

    // What cannot be played is named as the player names it, and the checker agrees.
    void brokenRecordings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("words");
        const auto kind = [](Mp3Reader::Problem::Kind k) { return int(k); };
        using Kind = Mp3Reader::Problem::Kind;
        QTest::addRow("missing") << "missing.mp3" << QByteArray() << kind(Kind::Unreadable)
                                 << "soubor neexistuje";
        QTest::addRow("zero bytes")
            << "empty.mp3" << QByteArray("") << kind(Kind::Frames) << "soubor je prázdný";
        QTest::addRow("text") << "text.mp3" << QByteArray("not a recording\n") << kind(Kind::Frames)
                              << "soubor není zvuková nahrávka MP3";
        QTest::addRow("cut off") << "cut.mp3" << QByteArray("cut") << kind(Kind::Frames)
                                 << "soubor je neúplný, jeho konec chybí";
    }
    void brokenRecordings()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QString, words);
        const QString path = dir.filePath(file);
        if (bytes == "cut") {
            QFile whole(makeRecording(22050, 1, 0.5));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            QVERIFY(writeFile(path, whole.readAll().chopped(100)));
        } else if (!bytes.isNull()) {
            QVERIFY(writeFile(path, bytes));
        }
        Mp3Reader reader;
        const Mp3Reader::Problem problem = reader.open(path);
        QCOMPARE(int(problem.kind), kind);
        QVERIFY(problem.describe(file).contains(words));
        QVERIFY(!reader.isOpen());
        QCOMPARE(int(Mp3Reader::check(path).kind), kind);
        char buffer[64];
        QCOMPARE(reader.read(buffer, sizeof buffer), qint64(-1));
        // A good recording opens after a broken one.
        QVERIFY(!reader.open(makeRecording(22050, 1, 0.5)));
        QVERIFY(!Mp3Reader::check(makeRecording(22050, 1, 0.5)));
    }
};

QTEST_GUILESS_MAIN(TestMp3Reader)
#include "tst_mp3reader.moc"
