#include "TestSupport.h"

#include "platform/Picture.h"
#include "platform/PictureFiles.h"
#include "rules/Book.h"
#include "rules/ProgramError.h"

#include <QTemporaryDir>
#include <QThreadPool>

// Pictures read from a showing's prefetch: the same pictures and the same errors as reading the
// files one by one, and never a picture older than the read that asked for it. Pictures read at
// the size they are drawn at, and read again, never in the paint, when their control grows.
class TestPicture : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The book whose lookup finds the files, one per case.
    std::unique_ptr<Book> book;
    NameLookup &names() const { return book->names(); }

    QString file(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QColor colourOf(const QString &path, PicturePrefetch *prefetch = nullptr) const
    {
        return PictureFiles::read(names(), path, prefetch).pixelColor(0, 0);
    }

    // Stripes one pixel wide: a smaller copy blown up again would be a flat grey.
    static QImage stripes(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                image.setPixel(x, y, (x / 2 + y / 2) % 2 ? 0xff000000 : 0xffffffff);
        return image;
    }

    // Equal sizes, and no colour channel more than `tolerance` apart.
    static bool sameImage(const QImage &a, const QImage &b, int tolerance = 2)
    {
        if (a.size() != b.size())
            return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > tolerance ||
                    std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                    std::abs(qBlue(p) - qBlue(q)) > tolerance)
                    return false;
            }
        return true;
    }

private Q_SLOTS:
    void init() { book = std::make_unique<Book>(dir.path()); }
    void cleanup() { book.reset(); }

    void prefetchedPictures()
    {
        writePicture(file("a.png"), {30, 20}, Qt::red);
        writePicture(file("b.jpg"), {40, 10}, Qt::white);
        {
            PicturePrefetch prefetch(names(), {file("a.png"), file("b.jpg")});
            QCOMPARE(PictureFiles::read(names(), file("b.jpg"), &prefetch).size(), QSize(40, 10));
            QCOMPARE(colourOf(file("a.png"), &prefetch), QColor(Qt::red));
            // A prefetched picture is handed out once: the next read reads the file again.
            writePicture(file("a.png"), {30, 20}, Qt::blue);
            QCOMPARE(colourOf(file("a.png"), &prefetch), QColor(Qt::blue));
            writePicture(file("a.png"), {30, 20}, Qt::green);
        }
        QCOMPARE(colourOf(file("a.png")), QColor(Qt::green));
    }

    // Two showings' prefetches side by side: each hands out only its own files, and only to
    // the reads it is given to.
    void prefetchesApart()
    {
        writePicture(file("first.png"), {5, 5}, Qt::red);
        writePicture(file("second.png"), {6, 6}, Qt::blue);
        PicturePrefetch first(names(), {file("first.png")});
        PicturePrefetch second(names(), {file("second.png")});
        QCOMPARE(first.take(file("second.png")), std::nullopt);
        QCOMPARE(second.take(file("first.png")), std::nullopt);
        QCOMPARE(colourOf(file("second.png"), &second), QColor(Qt::blue));
        QCOMPARE(colourOf(file("first.png"), &first), QColor(Qt::red));
        QCOMPARE(first.take(file("first.png")), std::nullopt);
        QCOMPARE(second.take(file("second.png")), std::nullopt);
    }

    // A scalable picture is drawn at the size it is shown at, drawn again when its control is
    // resized, and let go on releaseDecoded until it is painted again.
    void scalablePictureLetGo()
    {
        QList<QSize> asked;
        Picture picture(names(), nullptr);
        picture.setStretch(true);
        picture.setProportional(true);
        picture.resize(100, 100);
        picture.setScalablePicture({400, 200}, [&asked](QSize size, qreal ratio) {
            asked.append(size * ratio);
            QPixmap pixmap(size * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::red);
            return pixmap;
        });
        QVERIFY(asked.isEmpty());
        QCOMPARE(picture.drawRect(), QRect(0, 0, 100, 50));
        QCOMPARE(picture.naturalSize(), QSize(400, 200));
        picture.grab();
        QVERIFY(picture.holdsDecoded());

        picture.resize(200, 200);
        picture.grab();
        picture.releaseDecoded();
        QVERIFY(!picture.holdsDecoded());
        QCOMPARE(picture.grab().toImage().pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(asked, (QList<QSize>{{100, 50}, {200, 100}, {200, 100}}));

        // A picture given whole is not the control's to let go.
        picture.setPicture(QPixmap(QSize(40, 20)));
        picture.releaseDecoded();
        QVERIFY(picture.holdsDecoded());
    }

    // The control shows one source at a time: whatever it showed before, it reports and paints
    // only the source given last, keeps a picture given whole or read from a file when it lets
    // go of what it decoded for the paint, and reports nothing once cleared.
    void oneSourceAtATime_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QRect>("drawn");
        QTest::addColumn<QColor>("colour");
        // Whether the control holds the picture itself, not only a copy for the paint.
        QTest::addColumn<bool>("kept");

        struct Source
        {
            const char *kind;
            QSize natural;
            QRect drawn;
            QColor colour;
            bool kept;
        };
        // In a control of 100 x 100 that stretches, proportionally.
        const Source sources[] = {
            {"nothing", QSize(), QRect(), QColor(), false},
            {"whole", {40, 20}, {0, 0, 100, 50}, Qt::red, true},
            {"file", {400, 200}, {0, 0, 100, 50}, Qt::blue, true},
            {"scalable", {300, 100}, {0, 0, 100, 33}, Qt::green, false},
        };
        for (const Source &before : sources)
            for (const Source &source : sources)
                QTest::addRow("%s, then %s", before.kind, source.kind)
                    << QString::fromLatin1(before.kind) << QString::fromLatin1(source.kind)
                    << source.natural << source.drawn << source.colour << source.kept;
    }

    void oneSourceAtATime()
    {
        QFETCH(QString, before);
        QFETCH(QString, source);
        QFETCH(QSize, natural);
        QFETCH(QRect, drawn);
        QFETCH(QColor, colour);
        QFETCH(bool, kept);
        const QString path = file("source.png");
        writePicture(path, {400, 200}, Qt::blue);

        Picture picture(names(), nullptr);
        picture.setStretch(true);
        picture.setProportional(true);
        picture.resize(100, 100);
        const auto give = [&picture, &path](const QString &kind) {
            if (kind == QLatin1String("whole")) {
                QPixmap whole(40, 20);
                whole.fill(Qt::red);
                picture.setPicture(whole);
            } else if (kind == QLatin1String("file")) {
                picture.loadFromFile(path);
            } else if (kind == QLatin1String("scalable")) {
                picture.setScalablePicture({300, 100}, [](QSize size, qreal ratio) {
                    QPixmap drawn(size * ratio);
                    drawn.setDevicePixelRatio(ratio);
                    drawn.fill(Qt::green);
                    return drawn;
                });
            } else {
                picture.clear();
            }
        };
        give(before);
        // The paint leaves its copy of what was shown before.
        picture.grab();
        give(source);

        const QString fileName = source == QLatin1String("file") ? path : QString();
        QCOMPARE(picture.fileName(), fileName);
        QCOMPARE(picture.naturalSize(), natural);
        QCOMPARE(picture.drawRect(), drawn);
        QCOMPARE(picture.holdsDecoded(), kept);
        if (colour.isValid()) {
            QCOMPARE(picture.grab().toImage().pixelColor(10, 10), colour);
            QVERIFY(picture.holdsDecoded());
        }

        picture.releaseDecoded();
        QCOMPARE(picture.holdsDecoded(), kept);
        QCOMPARE(picture.fileName(), fileName);
        QCOMPARE(picture.naturalSize(), natural);

        picture.clear();
        QCOMPARE(picture.fileName(), QString());
        QCOMPARE(picture.naturalSize(), QSize());
        QCOMPARE(picture.drawRect(), QRect());
        QVERIFY(!picture.holdsDecoded());
        QVERIFY(picture.picture().isNull());
    }

    // A picture drawn smaller than stored is read at the size it is drawn at, and read again
    // when its control grows, so that it is never blown up from the smaller copy.
    void readAtTheDrawnSize_data()
    {
        QTest::addColumn<bool>("grey");
        QTest::addRow("colour") << false;
        QTest::addRow("grey, as line drawings are stored") << true;
    }
    void readAtTheDrawnSize()
    {
        QFETCH(bool, grey);
        QImage stripes = TestPicture::stripes({400, 200});
        if (grey)
            stripes = stripes.convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(stripes.save(file("stripes.png")));

        Picture picture(names(), nullptr);
        picture.setStretch(true);
        picture.setProportional(true);
        picture.resize(100, 100);
        picture.loadFromFile(file("stripes.png"));
        QCOMPARE(picture.naturalSize(), QSize(400, 200));
        QCOMPARE(picture.picture().size(), QSize(100, 50));
        QCOMPARE(picture.drawRect(), QRect(0, 0, 100, 50));
        QVERIFY(
            sameImage(picture.grab(QRect(0, 0, 100, 50)).toImage(),
                      stripes.scaled(100, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));

        picture.resize(300, 300);
        QCOMPARE(picture.drawRect(), QRect(0, 0, 300, 150));
        QVERIFY(
            sameImage(picture.grab(QRect(0, 0, 300, 150)).toImage(),
                      stripes.scaled(300, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }

    // The read for a larger size is made when the control grows (by its size or by its rules),
    // not when it paints: the paint draws what was read, even once the file is gone, and where
    // that read failed it draws the smaller copy scaled, raising nothing.
    void readAgainWhenGrown_data()
    {
        QTest::addColumn<QSize>("control");
        QTest::addColumn<QSize>("read");
        QTest::addColumn<QString>("grow");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<bool>("fileThere");
        // clang-format off
        QTest::addRow("resized") << QSize(100, 100) << QSize(100, 50) << "resize" << QSize(300, 150) << true;
        QTest::addRow("no longer proportional") << QSize(300, 100) << QSize(200, 100) << "proportional" << QSize(300, 100) << true;
        QTest::addRow("resized, file gone") << QSize(100, 100) << QSize(100, 50) << "resize" << QSize(300, 150) << false;
        // clang-format on
    }
    void readAgainWhenGrown()
    {
        QFETCH(QSize, control);
        QFETCH(QString, grow);
        QFETCH(QSize, drawn);
        QFETCH(bool, fileThere);
        const QImage stripes = TestPicture::stripes({400, 200});
        const QString path = file("grown.png");
        QVERIFY(stripes.save(path));

        Picture picture(names(), nullptr);
        picture.setStretch(true);
        picture.setProportional(true);
        picture.resize(control);
        picture.show();
        picture.loadFromFile(path);
        QTEST(picture.picture().size(), "read");
        const QImage small = picture.picture().toImage();
        if (!fileThere)
            QVERIFY(QFile::remove(path));
        if (grow == QLatin1String("resize"))
            picture.resize(300, 300);
        else
            picture.setProportional(false);
        // The paint reads nothing.
        QFile::remove(path);

        QCOMPARE(picture.drawRect(), QRect(QPoint(0, 0), drawn));
        const QImage expected = (fileThere ? stripes : small)
                                    .scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(sameImage(picture.grab(QRect(QPoint(0, 0), drawn)).toImage(), expected));
        QCOMPARE(picture.naturalSize(), QSize(400, 200));
    }

    // A JPEG is read at the largest of a half, a quarter or an eighth that is not smaller than
    // drawn, and drawn as the whole picture scaled would be.
    void jpegReadAtAFraction()
    {
        QImage gradient(400, 200, QImage::Format_RGB32);
        for (int x = 0; x < gradient.width(); ++x)
            for (int y = 0; y < gradient.height(); ++y)
                gradient.setPixel(x, y, qRgb(x * 255 / 400, y * 255 / 200, 128));
        QVERIFY(gradient.save(file("gradient.jpg"), "JPEG", 95));
        const QImage stored(file("gradient.jpg"));

        Picture picture(names(), nullptr);
        picture.setStretch(true);
        picture.resize(90, 45);
        picture.loadFromFile(file("gradient.jpg"));
        QCOMPARE(picture.picture().size(), QSize(100, 50));
        QCOMPARE(picture.drawRect(), QRect(0, 0, 90, 45));
        QVERIFY(sameImage(picture.grab().toImage(),
                          stored.scaled(90, 45, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                          6));
    }

    // A picture decoded on another core at the size it is drawn at draws as the same picture
    // read on the GUI thread, and the paint only copies it.
    void prefetchedAtTheDrawnSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("control");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<QSize>("decoded");
        // clang-format off
        QTest::addRow("JPEG between fractions") << "g1.jpg" << QSize(400, 200) << QSize(90, 45) << false << QSize(90, 45);
        QTest::addRow("JPEG, proportional") << "g2.jpg" << QSize(400, 300) << QSize(150, 150) << true << QSize(150, 112);
        QTest::addRow("PNG") << "g3.png" << QSize(400, 200) << QSize(130, 70) << false << QSize(130, 70);
        QTest::addRow("PNG at a half, as a thumbnail at 100 %") << "g5.png" << QSize(292, 212) << QSize(150, 106) << true << QSize(146, 106);
        QTest::addRow("PNG at a half, then a little less") << "g6.png" << QSize(400, 200) << QSize(190, 95) << false << QSize(190, 95);
        QTest::addRow("drawn larger than stored") << "g4.jpg" << QSize(40, 20) << QSize(90, 45) << true << QSize(40, 20);
        // clang-format on
    }
    void prefetchedAtTheDrawnSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, stored);
        QFETCH(QSize, control);
        QFETCH(bool, proportional);
        QImage gradient(stored, QImage::Format_RGB32);
        for (int x = 0; x < gradient.width(); ++x)
            for (int y = 0; y < gradient.height(); ++y)
                gradient.setPixel(x, y,
                                  qRgb(x * 255 / stored.width(), y * 255 / stored.height(),
                                       (x / 3 + y / 3) % 2 ? 40 : 220));
        const QString path = dir.filePath(name);
        QVERIFY(gradient.save(path, nullptr, 95));

        Picture read(names(), nullptr), prefetched(names(), nullptr);
        for (Picture *p : {&read, &prefetched}) {
            p->setStretch(true);
            p->setProportional(proportional);
            p->resize(control);
        }
        read.loadFromFile(path);
        {
            PicturePrefetch prefetch(names(), {});
            prefetch.addAtDrawSize(path, prefetched.drawSizeRule());
            // Whoever reads the whole picture meanwhile gets the whole picture.
            QCOMPARE(PictureFiles::read(names(), path, &prefetch).size(), stored);
            prefetched.loadFromFile(path, &prefetch);
        }
        QTEST(prefetched.picture().size(), "decoded");
        QCOMPARE(prefetched.naturalSize(), stored);
        QCOMPARE(prefetched.drawRect(), read.drawRect());
        QCOMPARE(prefetched.grab().toImage(), read.grab().toImage());
    }

    void errorsAtTheRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        // clang-format off
        QTest::newRow("missing") << "none.png" << "soubor neexistuje";
        QTest::newRow("folder") << "folder.png" << "je to složka, ne obrázek";
        QTest::newRow("not a picture") << "text.jpg" << "obrázek nelze přečíst";
        // clang-format on
    }

    void errorsAtTheRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        QDir(dir.path()).mkpath(QStringLiteral("folder.png"));
        QVERIFY(writeJunk(dir.filePath(QStringLiteral("text.jpg"))));
        const QString path = dir.filePath(name);
        const QString message = QStringLiteral("Nelze načíst obrázek „%1“: %2.").arg(path, why);
        writePicture(file("fine.png"), {4, 4});
        Picture control(names(), nullptr);
        control.setStretch(true);
        control.resize(2, 2);
        PicturePrefetch prefetch(names(), {path, file("fine.png")});
        PicturePrefetch atDrawSize(names(), {});
        atDrawSize.addAtDrawSize(path, control.drawSizeRule());
        PictureShelf stocked(names()), unstocked(names());
        stocked.stock({path});
        QCoreApplication::processEvents();
        // The whole picture and the control's picture, from a prefetch and from the file.
        const std::function<void()> reads[] = {
            [&] { PictureFiles::read(names(), path, &prefetch); },
            [&] { control.loadFromFile(path, &atDrawSize); },
            [&] { PictureFiles::read(names(), path); },
            [&] { control.loadFromFile(path); },
            // A shelf says so each time it is asked, whether it decoded the file ahead or not.
            [&] { stocked.picture(path); },
            [&] { stocked.picture(path); },
            [&] { control.loadFromFile(path, unstocked); },
            [&] { control.loadFromFile(path, unstocked); },
        };
        for (const auto &read : reads) {
            try {
                read();
                QFAIL("no error raised");
            } catch (const ProgramError &error) {
                QCOMPARE(error.message(), message);
            }
        }
        // The other prefetched files are not affected.
        QCOMPARE(PictureFiles::read(names(), file("fine.png"), &prefetch).size(), QSize(4, 4));
    }

    // A shelf decodes its files once the paints already asked for are done, on other threads,
    // and hands them out as often as asked: showing one reads no file. Emptied, it reads anew.
    void shelfKeepsWhatItDecodedAhead()
    {
        writePicture(file("plain.png"), {6, 4}, Qt::red);
        writePicture(file("hover.png"), {6, 4}, Qt::green);
        PictureShelf shelf(names());
        shelf.stock({file("plain.png"), file("hover.png")});
        QCoreApplication::processEvents(); // the paint's turn, then the decodes start
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(QFile::rename(file("hover.png"), file("hover.off")));
        Picture control(names(), nullptr);
        control.resize(6, 4);
        for (int i = 0; i < 2; ++i) {
            control.loadFromFile(file("hover.png"), shelf);
            QCOMPARE(control.fileName(), file("hover.png"));
            QCOMPARE(control.picture().toImage().pixelColor(0, 0), QColor(Qt::green));
            control.loadFromFile(file("plain.png"), shelf);
            QCOMPARE(control.picture().toImage().pixelColor(0, 0), QColor(Qt::red));
        }
        shelf.clear();
        QVERIFY_THROWS_EXCEPTION(ProgramError, shelf.picture(file("hover.png")));
        QVERIFY(QFile::rename(file("hover.off"), file("hover.png")));
        // What could not be read stays so until the shelf is emptied.
        QVERIFY_THROWS_EXCEPTION(ProgramError, shelf.picture(file("hover.png")));
        shelf.clear();
        QCOMPARE(shelf.picture(file("hover.png")).size(), QSize(6, 4));
        // A file not stocked is read when first asked for, and kept.
        QVERIFY(QFile::rename(file("plain.png"), file("plain.off")));
        QVERIFY_THROWS_EXCEPTION(ProgramError, shelf.picture(file("plain.png")));
        QVERIFY(QFile::rename(file("plain.off"), file("plain.png")));
        QVERIFY_THROWS_EXCEPTION(ProgramError, shelf.picture(file("plain.png")));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
