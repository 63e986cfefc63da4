#include "art/BuiltinArt.h"
#include "rules/ProgramError.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtTest>

class TestBuiltinArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every built-in picture the screens use is in the program at exactly the size their
    // layouts were made for; the PNGs are transparent around their shapes, the JPEGs opaque
    // on white.
    void picture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");

        const auto row = [](const char *name, int width, int height, bool transparent) {
            QTest::addRow("%s", name)
                << QString::fromLatin1(name) << QSize(width, height) << transparent;
        };
        row("menu_summer.png", 234, 202, true);
        row("menu_spring.png", 222, 230, true);
        row("menu_winter.png", 235, 203, true);
        row("menu_autumn.png", 217, 230, true);
        row("menu_year.png", 197, 200, true);
        row("menu_magicbox.png", 209, 81, true);
        row("menu_coloringbook.png", 200, 81, true);
        row("icon_256.png", 256, 256, true);
        row("icon_48.png", 48, 48, true);
        row("icon_32.png", 32, 32, true);
        row("icon_16.png", 16, 16, true);
        row("back.png", 50, 50, true);
        row("listframe.jpg", 576, 768, false);
        row("listframe.png", 1062, 1417, true);
        row("flower.png", 500, 489, true);
        row("flower2.png", 719, 709, true);
        row("btn_play.jpg", 100, 100, false);
        row("btn_pause.jpg", 100, 100, false);
        row("btn_stop.jpg", 100, 100, false);
        row("btn_replay.jpg", 100, 100, false);
        row("arrow_right.png", 100, 46, true);
        row("arrow_left.png", 100, 46, true);
        row("save.png", 215, 87, true);
        row("load.png", 215, 87, true);
        row("print.png", 55, 30, true);
    }

    void picture()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);

        const QPixmap pixmap = BuiltinArt::picture(name);
        QCOMPARE(pixmap.size(), size);
        QCOMPARE(pixmap.hasAlphaChannel(), transparent);

        // The top-left corner lies outside every rounded shape.
        const QColor corner = pixmap.toImage().pixelColor(0, 0);
        if (transparent) {
            QCOMPARE(corner.alpha(), 0);
        } else {
            QVERIFY2(corner.red() >= 245 && corner.green() >= 245 && corner.blue() >= 245,
                     qPrintable(corner.name()));
        }
    }

    // Each menu tile is a card in its season's colour, so that a child finds a season by its
    // colour before reading its name; the whole year is a white card.
    void menuTileColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("insideCard");
        QTest::addColumn<QColor>("colour");

        // clang-format off
        QTest::addRow("summer yellow") << QStringLiteral("menu_summer.png") << QPoint(24, 100) << QColor(0xF2E860);
        QTest::addRow("spring green") << QStringLiteral("menu_spring.png") << QPoint(20, 120) << QColor(0x76BE46);
        QTest::addRow("winter light blue") << QStringLiteral("menu_winter.png") << QPoint(20, 120) << QColor(0xB7E0F6);
        QTest::addRow("autumn red") << QStringLiteral("menu_autumn.png") << QPoint(28, 160) << QColor(0xEF423E);
        QTest::addRow("whole year white") << QStringLiteral("menu_year.png") << QPoint(20, 80) << QColor(Qt::white);
        // clang-format on
    }

    void menuTileColour()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, insideCard);
        QFETCH(QColor, colour);

        const QColor found = BuiltinArt::picture(name).toImage().pixelColor(insideCard);
        QCOMPARE(found.alpha(), 255);
        const int distance = qAbs(found.red() - colour.red()) +
                             qAbs(found.green() - colour.green()) +
                             qAbs(found.blue() - colour.blue());
        QVERIFY2(distance <= 60, qPrintable(found.name() + QLatin1String(" for ") + colour.name()));
    }

    // A built-in picture is scaled to the size it is drawn at once and shared by all who draw
    // it at that size; a picture asked for at ever new sizes (a window resized again and
    // again) keeps only a few of them, and never one that is still drawn.
    void drawnSizes()
    {
        const QString name = QStringLiteral("listframe.png");
        QCOMPARE(BuiltinArt::naturalSize(name), QSize(1062, 1417));
        QCOMPARE(BuiltinArt::naturalSize(QStringLiteral("menu_sumer.png")), QSize());

        const QPixmap held = BuiltinArt::picture(name, {300, 400});
        QCOMPARE(held.size(), QSize(300, 400));
        QCOMPARE(BuiltinArt::picture(name, {300, 400}).cacheKey(), held.cacheKey());

        const qint64 dropped = BuiltinArt::picture(name, {301, 400}).cacheKey();
        for (int w = 302; w < 320; ++w)
            QCOMPARE(BuiltinArt::picture(name, {w, 400}).size(), QSize(w, 400));
        QCOMPARE(BuiltinArt::picture(name, {300, 400}).cacheKey(), held.cacheKey());
        QVERIFY(BuiltinArt::picture(name, {301, 400}).cacheKey() != dropped);
    }

    // The scalable icon is built in beside its pixel sizes.
    void scalableIcon()
    {
        const QSvgRenderer renderer(BuiltinArt::path(QStringLiteral("icon.svg")));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(256, 256));
    }

    // A picture the build did not make is a fault the user is told about, naming the picture.
    void missingPicture()
    {
        try {
            BuiltinArt::picture(QStringLiteral("menu_sumer.png"));
            QFAIL("no error raised");
        } catch (const ProgramError &error) {
            QVERIFY2(error.message().contains(QLatin1String("menu_sumer.png")),
                     qPrintable(error.message()));
        }
    }
};

QTEST_MAIN(TestBuiltinArt)
#include "tst_builtinart.moc"
