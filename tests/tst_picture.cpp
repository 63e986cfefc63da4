#include "TestSupport.h"

#include "platform/Picture.h"
#include "platform/ProgramError.h"

#include <QTemporaryDir>

// Pictures read while a prefetch lives: the same pictures and the same errors as reading the
// files one by one, and never a picture older than the read that asked for it.
class TestPicture : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString file(const char *name) const { return dir.filePath(QLatin1String(name)); }

    static QColor colourOf(const QString &path)
    {
        return Picture::readImage(path).pixelColor(0, 0);
    }

private Q_SLOTS:
    void prefetchedPictures()
    {
        writePicture(file("a.png"), {30, 20}, Qt::red);
        writePicture(file("b.jpg"), {40, 10}, Qt::white);
        {
            const PicturePrefetch prefetch({file("a.png"), file("b.jpg")});
            QCOMPARE(Picture::readImage(file("b.jpg")).size(), QSize(40, 10));
            QCOMPARE(colourOf(file("a.png")), QColor(Qt::red));
            // A prefetched picture is handed out once: the next read reads the file again.
            writePicture(file("a.png"), {30, 20}, Qt::blue);
            QCOMPARE(colourOf(file("a.png")), QColor(Qt::blue));
            writePicture(file("a.png"), {30, 20}, Qt::green);
        }
        QCOMPARE(colourOf(file("a.png")), QColor(Qt::green));
    }

    // A nested prefetch (a showing inside a showing) adds to the outer one's files.
    void nestedPrefetch()
    {
        writePicture(file("outer.png"), {5, 5}, Qt::red);
        writePicture(file("inner.png"), {6, 6}, Qt::blue);
        const PicturePrefetch outer({file("outer.png")});
        {
            const PicturePrefetch inner({file("inner.png")});
            QCOMPARE(colourOf(file("inner.png")), QColor(Qt::blue));
            QCOMPARE(colourOf(file("outer.png")), QColor(Qt::red));
        }
        QCOMPARE(PicturePrefetch::take(file("outer.png")), std::nullopt);
    }

    void errorsAtTheRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << "none.png"
                                 << "soubor neexistuje";
        QTest::newRow("folder") << "folder.png"
                                << "je to složka, ne obrázek";
        QTest::newRow("not a picture") << "text.jpg"
                                       << "obrázek nelze přečíst";
    }

    void errorsAtTheRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        QDir(dir.path()).mkpath(QStringLiteral("folder.png"));
        QFile text(dir.filePath(QStringLiteral("text.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        const QString path = dir.filePath(name);
        writePicture(file("fine.png"), {4, 4});
        const PicturePrefetch prefetch({path, file("fine.png")});
        try {
            Picture::readImage(path);
            QFAIL("no error raised");
        } catch (const ProgramError &error) {
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
            QVERIFY2(error.message().contains(why), qPrintable(error.message()));
        }
        // The other prefetched files are not affected.
        QCOMPARE(Picture::readImage(file("fine.png")).size(), QSize(4, 4));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
