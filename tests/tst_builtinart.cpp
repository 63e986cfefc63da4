#include "art/ArtWords.h"
#include "art/BuiltinArt.h"
#include "platform/Picture.h"
#include "rules/ProgramError.h"

#include <QApplication>
#include <QColor>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QSvgRenderer>
#include <QTranslator>
#include <QtTest>
#include <QWindow>

#include <algorithm>

namespace {

// The largest difference of one colour channel between two pictures of the same size.
int maxChannelDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            most = std::max({most, qAbs(qRed(p[col]) - qRed(q[col])),
                             qAbs(qGreen(p[col]) - qGreen(q[col])),
                             qAbs(qBlue(p[col]) - qBlue(q[col]))});
    }
    return most;
}

// A picture laid over white, as a window shows it.
QImage onWhite(const QImage &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, picture);
    return image;
}

// The built-in SVG source drawn straight into an image of that many pixels: transparent
// around it, or on white for a format without alpha. Null when the source does not load.
QImage drawnDirectly(BuiltinArt::Name name, QSize pixels, QImage::Format format)
{
    QSvgRenderer renderer(BuiltinArt::path(name));
    if (!renderer.isValid())
        return {};
    QImage image(pixels, format);
    image.fill(image.hasAlphaChannel() ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    return image;
}

} // namespace

using BuiltinArt::Name;
Q_DECLARE_METATYPE(BuiltinArt::Name)
Q_DECLARE_METATYPE(BuiltinArt::Icon)

class TestBuiltinArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every built-in picture the screens use is in the program, drawn from its own source, at
    // exactly the size their layouts were made for; most are transparent around their shapes,
    // the playback buttons and one list frame opaque on white.
    void picture_data()
    {
        QTest::addColumn<Name>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");

        const auto row = [](const char *tag, Name name, const char *source, int width, int height,
                            bool transparent) {
            QTest::addRow("%s", tag) << name << QStringLiteral(":/art/%1.svg").arg(source)
                                     << QSize(width, height) << transparent;
        };
        // clang-format off
        row("menu summer", Name::MenuSummer, "menu_summer", 234, 202, true);
        row("menu spring", Name::MenuSpring, "menu_spring", 222, 230, true);
        row("menu winter", Name::MenuWinter, "menu_winter", 235, 203, true);
        row("menu autumn", Name::MenuAutumn, "menu_autumn", 217, 230, true);
        row("menu year", Name::MenuYear, "menu_year", 197, 200, true);
        row("menu magic box", Name::MenuMagicBox, "menu_magicbox", 209, 81, true);
        row("menu colouring book", Name::MenuColoringBook, "menu_coloringbook", 200, 81, true);
        row("back", Name::Back, "back", 50, 50, true);
        row("list frame on white", Name::ListFrameOnWhite, "listframe", 576, 768, false);
        row("list frame", Name::ListFrame, "listframe", 1062, 1417, true);
        row("flower", Name::Flower, "flower", 500, 489, true);
        row("flower 2", Name::Flower2, "flower2", 719, 709, true);
        row("play", Name::Play, "btn_play", 100, 100, false);
        row("pause", Name::Pause, "btn_pause", 100, 100, false);
        row("stop", Name::Stop, "btn_stop", 100, 100, false);
        row("replay", Name::Replay, "btn_replay", 100, 100, false);
        row("arrow right", Name::ArrowRight, "arrow_right", 100, 46, true);
        row("arrow left", Name::ArrowLeft, "arrow_left", 100, 46, true);
        row("save", Name::Save, "save", 215, 87, true);
        row("load", Name::Load, "load", 215, 87, true);
        row("print", Name::Print, "print", 55, 30, true);
        // clang-format on
    }

    void picture()
    {
        QFETCH(Name, name);
        QFETCH(QString, source);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);

        // One drawing for every language.
        QCOMPARE(BuiltinArt::path(name), source);
        QCOMPARE(BuiltinArt::path(name, Language::Slovak), source);
        QCOMPARE(BuiltinArt::designSize(name), size);
        QVERIFY(BuiltinArt::names().contains(name));
        for (Language language : {Language::Czech, Language::Slovak}) {
            BuiltinArt::Cache art(language);
            const QPixmap pixmap = art.picture(name);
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
    }

    // The words on a picture are written in Czech in its drawing, each held by an element with
    // an id, and every one has its Slovak translation, which the Slovak picture shows in its
    // place: it differs from the Czech one only where a translated word stands in either
    // language, and not at all where no word changes.
    void slovakWords_data()
    {
        QTest::addColumn<Name>("name");
        QTest::addColumn<qreal>("ratio");
        for (Name name : BuiltinArt::names())
            for (qreal ratio : {1.0, 2.0})
                QTest::addRow("%s %d at %gx",
                              qPrintable(QFileInfo(BuiltinArt::path(name)).completeBaseName()),
                              int(name), ratio)
                    << name << ratio;
    }

    void slovakWords()
    {
        QFETCH(Name, name);
        QFETCH(qreal, ratio);

        QFile file(BuiltinArt::path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QString fault;
        const QList<ArtWords::Word> words = ArtWords::read(svg, &fault);
        QCOMPARE(fault, QString());
        QTranslator slovak;
        QVERIFY(slovak.load(QStringLiteral(":/i18n/pimpoly_sk.qm")));
        const QByteArray drawing = QFileInfo(file.fileName()).completeBaseName().toUtf8();
        const auto inSlovak = [&slovak, &drawing](const QString &czech) {
            return slovak.translate(ArtWords::Context, czech.toUtf8().constData(), drawing);
        };
        QStringList translated; // the ids of the words that read otherwise in Slovak
        for (const ArtWords::Word &word : words) {
            QVERIFY2(!inSlovak(word.text).isEmpty(),
                     qPrintable(word.id + QLatin1String(" untranslated")));
            if (inSlovak(word.text) != word.text)
                translated << word.id;
        }

        const QSize size = BuiltinArt::designSize(name);
        BuiltinArt::Cache czechArt(Language::Czech), slovakArt(Language::Slovak);
        const QImage czech = czechArt.picture(name, size, ratio).toImage();
        const QImage slovakPicture = slovakArt.picture(name, size, ratio).toImage();
        if (translated.isEmpty()) {
            QCOMPARE(slovakPicture, czech);
            return;
        }
        QVERIFY(slovakPicture != czech);

        // Where the translated words stand in the picture's pixels: the bounds of the elements
        // that hold them (a <text>; a <tspan> has none of its own) in either language's drawing,
        // which go by the letters' advances, widened by a tenth of their line's height for the
        // letters that reach past them (the hook of a "J") and the edges' shading.
        QList<QRectF> places;
        for (const QByteArray &language : {svg, ArtWords::translated(svg, inSlovak)}) {
            QSvgRenderer renderer(language);
            const QRectF box = renderer.viewBoxF();
            const QTransform toPixels =
                QTransform::fromScale(czech.width() / box.width(), czech.height() / box.height())
                    .translate(-box.x(), -box.y());
            for (const QString &id : translated) {
                QVERIFY2(renderer.elementExists(id), qPrintable(id));
                const QRectF bounds = renderer.boundsOnElement(id);
                const qreal reach = bounds.height() / 10;
                places << toPixels.mapRect(renderer.transformForElement(id).mapRect(
                    bounds.adjusted(-reach, -reach, reach, reach)));
            }
        }
        for (int y = 0; y < czech.height(); ++y)
            for (int x = 0; x < czech.width(); ++x) {
                if (czech.pixel(x, y) == slovakPicture.pixel(x, y))
                    continue;
                const QPointF centre(x + 0.5, y + 0.5);
                QVERIFY2(
                    std::any_of(places.cbegin(), places.cend(),
                                [&centre](const QRectF &place) { return place.contains(centre); }),
                    qPrintable(
                        QStringLiteral("differs at %1,%2, where no word stands").arg(x).arg(y)));
            }
    }

    // The words of a drawing are the characters of its <text> and <tspan> elements, each
    // element holding words with an id; a drawing that breaks that is told, with the line.
    void readWords_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QStringList>("words"); // "id: words / whole text"
        QTest::addColumn<QString>("fault");     // the start of what is told

        const QStringList none;
        QTest::addRow("no words") << QByteArray("<svg><rect/><text x=\"1\"> </text></svg>") << none
                                  << QString();
        QTest::addRow("a word and its shadow")
            << QByteArray("<svg><text id=\"s\">Jaro</text><text id=\"w\">Jaro</text></svg>")
            << QStringList{"s: Jaro / Jaro", "w: Jaro / Jaro"} << QString();
        QTest::addRow("white space and entities")
            << QByteArray("<svg>\n<text id=\"w\">\n  Tom\n &amp;  Jerry </text></svg>")
            << QStringList{"w: Tom & Jerry / Tom & Jerry"} << QString();
        QTest::addRow("parts in colours")
            << QByteArray("<svg><text><tspan id=\"a\">Ce</tspan><tspan id=\"b\">lý</tspan> "
                          "<tspan id=\"c\">rok</tspan></text></svg>")
            << QStringList{"a: Ce / Celý rok", "b: lý / Celý rok", "c: rok / Celý rok"}
            << QString();
        QTest::addRow("no id") << QByteArray("<svg>\n<text id=\"a\">Jaro</text>\n"
                                             "<text x=\"1\">Léto</text></svg>")
                               << none << QStringLiteral("line 3: the words \"Léto\" have no id");
        QTest::addRow("a part without id")
            << QByteArray("<svg><text id=\"t\"><tspan>Ce</tspan></text></svg>") << none
            << QStringLiteral("line 1: the words \"Ce\" have no id");
        QTest::addRow("words beside parts")
            << QByteArray("<svg><text id=\"t\">Ce<tspan id=\"a\">lý</tspan></text></svg>") << none
            << QStringLiteral("line 1: <text> holds words beside its elements");
        QTest::addRow("not well-formed")
            << QByteArray("<svg><text id=\"a\">Jaro</svg>") << none << QStringLiteral("line 1: ");
    }

    void readWords()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QStringList, words);
        QFETCH(QString, fault);

        QString told;
        QStringList read;
        for (const ArtWords::Word &word : ArtWords::read(svg, &told))
            read << word.id + QLatin1String(": ") + word.text + QLatin1String(" / ") + word.whole;
        QCOMPARE(read, words);
        QVERIFY2(fault.isEmpty() ? told.isEmpty() : told.startsWith(fault), qPrintable(told));
    }

    // Translated, a drawing changes in its words alone, written as XML text; words without a
    // translation, or translated as they are, stay byte for byte as written.
    void translateWords_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QByteArray>("translated");

        QTest::addRow("words replaced")
            << QByteArray("<svg>\n <text id=\"s\" x=\"1\"\n  y=\"2\">Jaro</text>"
                          "<text id=\"w\">Jaro</text >\n</svg>")
            << QByteArray("<svg>\n <text id=\"s\" x=\"1\"\n  y=\"2\">Jar</text>"
                          "<text id=\"w\">Jar</text >\n</svg>");
        QTest::addRow("escaped") << QByteArray("<svg><text id=\"w\">Tom &amp; Jerry</text></svg>")
                                 << QByteArray(
                                        "<svg><text id=\"w\">Tom &lt;&amp;&gt; Jerry</text></svg>");
        QTest::addRow("parts")
            << QByteArray("<svg><text><tspan id=\"a\">Ce</tspan><tspan id=\"b\">lý</tspan> "
                          "<tspan id=\"c\">Léto</tspan></text></svg>")
            << QByteArray("<svg><text><tspan id=\"a\">Ce</tspan><tspan id=\"b\">lý</tspan> "
                          "<tspan id=\"c\">Leto</tspan></text></svg>");
        const QByteArray kept("<svg><text id=\"w\">\n tisk &#x21; </text><!-- --></svg>");
        QTest::addRow("untranslated") << kept << kept;
        QTest::addRow("translated as written")
            << QByteArray("<svg><text id=\"w\">Zima</text></svg>")
            << QByteArray("<svg><text id=\"w\">Zima</text></svg>");
    }

    void translateWords()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QByteArray, translated);

        const QHash<QString, QString> words = {
            {QStringLiteral("Jaro"), QStringLiteral("Jar")},
            {QStringLiteral("Léto"), QStringLiteral("Leto")},
            {QStringLiteral("Zima"), QStringLiteral("Zima")},
            {QStringLiteral("Tom & Jerry"), QStringLiteral("Tom <&> Jerry")}};
        QCOMPARE(ArtWords::translated(
                     svg, [&words](const QString &czech) { return words.value(czech); }),
                 translated);
    }

    // Each menu tile is a card in its season's colour, so that a child finds a season by its
    // colour before reading its name; the whole year is a white card.
    void menuTileColour_data()
    {
        QTest::addColumn<Name>("name");
        QTest::addColumn<QPoint>("insideCard");
        QTest::addColumn<QColor>("colour");

        // clang-format off
        QTest::addRow("summer yellow") << Name::MenuSummer << QPoint(24, 100) << QColor(0xF2E860);
        QTest::addRow("spring green") << Name::MenuSpring << QPoint(20, 120) << QColor(0x76BE46);
        QTest::addRow("winter light blue") << Name::MenuWinter << QPoint(20, 120) << QColor(0xB7E0F6);
        QTest::addRow("autumn red") << Name::MenuAutumn << QPoint(28, 160) << QColor(0xEF423E);
        QTest::addRow("whole year white") << Name::MenuYear << QPoint(20, 80) << QColor(Qt::white);
        // clang-format on
    }

    void menuTileColour()
    {
        QFETCH(Name, name);
        QFETCH(QPoint, insideCard);
        QFETCH(QColor, colour);

        BuiltinArt::Cache art;
        const QColor found = art.picture(name).toImage().pixelColor(insideCard);
        QCOMPARE(found.alpha(), 255);
        const int distance = qAbs(found.red() - colour.red()) +
                             qAbs(found.green() - colour.green()) +
                             qAbs(found.blue() - colour.blue());
        QVERIFY2(distance <= 60, qPrintable(found.name() + QLatin1String(" for ") + colour.name()));
    }

    // A picture is drawn for the device pixel ratio of its screen: round(size * ratio)
    // pixels, with the ratio set so that it is drawn at its size, and drawn only once for
    // each size and ratio.
    void drawnAtRatio_data()
    {
        QTest::addColumn<Name>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("transparent");

        const auto rows = [](const char *tag, Name name, QSize size, bool transparent) {
            for (qreal ratio : {1.0, 1.25, 1.5, 2.0})
                QTest::addRow("%s %dx%d at %g", tag, size.width(), size.height(), ratio)
                    << name << size << ratio << transparent;
        };
        rows("menu summer", Name::MenuSummer, {234, 202}, true);
        rows("play", Name::Play, {100, 100}, false);
        // a frame stretched to a screen's layout, odd sizes included
        rows("list frame", Name::ListFrame, {531, 709}, true);
        // the same source on white is another picture, not the transparent one's copy
        rows("list frame on white", Name::ListFrameOnWhite, {531, 709}, false);
    }

    void drawnAtRatio()
    {
        QFETCH(Name, name);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(bool, transparent);

        BuiltinArt::Cache art;
        const QPixmap pixmap = art.picture(name, size, ratio);
        QCOMPARE(pixmap.size(), QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.hasAlphaChannel(), transparent);
        QCOMPARE(art.picture(name, size, ratio).cacheKey(), pixmap.cacheKey());
        QVERIFY(art.picture(name, size, ratio + 0.5).cacheKey() != pixmap.cacheKey());
    }

    // On a screen at 200 % a tile is as sharp as its source drawn at twice its size, which a
    // picture drawn at its size and scaled up is not.
    void sharpAtDoubleScale()
    {
        BuiltinArt::Cache art;
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.resize(300, 300);
        auto *tile = new Picture(&window);
        tile->setGeometry(10, 10, 234, 202);
        art.show(tile, Name::MenuSummer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(tile->devicePixelRatio(), 2.0);

        const QPixmap grabbed = tile->grab();
        QCOMPARE(grabbed.size(), QSize(468, 404));

        const QImage direct =
            drawnDirectly(Name::MenuSummer, {468, 404}, QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!direct.isNull());
        const int sharp = maxChannelDifference(grabbed.toImage(), onWhite(direct));
        QVERIFY2(sharp <= 8, qPrintable(QString::number(sharp)));

        const QImage scaledUp =
            art.picture(Name::MenuSummer)
                .toImage()
                .scaled(468, 404, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int soft = maxChannelDifference(onWhite(scaledUp), onWhite(direct));
        QVERIFY2(soft > 8, qPrintable(QString::number(soft)));
    }

    // A window moved to a screen of another scale draws its pictures again for that scale.
    void drawnAgainOnAnotherScreen()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        BuiltinArt::Cache art;
        QWidget window;
        window.setGeometry(
            QRect(screens[0]->geometry().topLeft() + QPoint(20, 20), QSize(120, 120)));
        auto *button = new Picture(&window);
        button->setGeometry(0, 0, 100, 100);
        art.show(button, Name::Play);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(button->grab().size(), QSize(200, 200));

        window.windowHandle()->setScreen(screens[1]);
        window.move(screens[1]->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(button->devicePixelRatio(), 3.0);
        const QImage grabbed = button->grab().toImage();
        QCOMPARE(grabbed.size(), QSize(300, 300));
        const QImage direct = drawnDirectly(Name::Play, {300, 300}, QImage::Format_RGB32);
        const int difference = maxChannelDifference(grabbed, direct);
        QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
    }

    // The controls shown a picture through one cache share one drawing of it, the one the cache
    // gives; a control of another cache has that cache's own.
    void sharedByEveryControl()
    {
        BuiltinArt::Cache art;
        BuiltinArt::Cache other;
        QWidget window;
        const auto button = [&window](BuiltinArt::Cache &from) {
            auto *p = new Picture(&window);
            p->setGeometry(0, 0, 100, 100);
            from.show(p, Name::Play);
            return p;
        };
        Picture *first = button(art);
        Picture *second = button(art);
        Picture *elsewhere = button(other);
        const qint64 drawn =
            art.picture(Name::Play, {100, 100}, first->devicePixelRatio()).cacheKey();
        QCOMPARE(first->picture().cacheKey(), drawn);
        QCOMPARE(second->picture().cacheKey(), drawn);
        QVERIFY(elsewhere->picture().cacheKey() != drawn);
        QCOMPARE(elsewhere->picture().size(), first->picture().size());
    }

    // A cache that goes while pictures are being drawn ahead for it takes them along: those
    // not begun are dropped, the one being drawn is waited for, and a later cache draws anew.
    void goneWhileDrawingAhead()
    {
        {
            BuiltinArt::Cache art;
            for (int step = 1; step <= 8; ++step)
                art.prefetch(Name::Flower2, BuiltinArt::designSize(Name::Flower2) * step / 4, 1);
        }
        BuiltinArt::Cache art;
        art.prefetch(Name::Flower2, {719, 709}, 1);
        QCOMPARE(art.picture(Name::Flower2, {719, 709}, 1).size(), QSize(719, 709));
    }

    // The pictures' letters are drawn in the faces the build checked them with, which come from
    // the system's fonts (fonts-dejavu-core) at run time, not from a substitute.
    void letterFaces_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family :
             {"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Serif Condensed"})
            QTest::addRow("%s", family) << QString::fromLatin1(family);
    }

    void letterFaces()
    {
        QFETCH(QString, family);
        QFont font(family);
        font.setBold(true);
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QVERIFY(info.bold());
    }

    // The icon's pixel sizes are drawn at build time, for the window icon, the icon theme and
    // the Windows icon; the scalable icon is built in beside them.
    void icon_data()
    {
        QTest::addColumn<BuiltinArt::Icon>("icon");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");

        using BuiltinArt::Icon;
        // clang-format off
        QTest::addRow("256") << Icon::Px256 << QStringLiteral(":/art/icon_256.png") << QSize(256, 256);
        QTest::addRow("48") << Icon::Px48 << QStringLiteral(":/art/icon_48.png") << QSize(48, 48);
        QTest::addRow("32") << Icon::Px32 << QStringLiteral(":/art/icon_32.png") << QSize(32, 32);
        QTest::addRow("16") << Icon::Px16 << QStringLiteral(":/art/icon_16.png") << QSize(16, 16);
        QTest::addRow("scalable") << Icon::Scalable << QStringLiteral(":/art/icon.svg") << QSize(256, 256);
        // clang-format on
    }

    void icon()
    {
        QFETCH(BuiltinArt::Icon, icon);
        QFETCH(QString, path);
        QFETCH(QSize, size);

        QCOMPARE(BuiltinArt::path(icon), path);
        const QImage image(path);
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    // A built-in picture whose resource the program lost or cannot read is a fault the user is
    // told about, naming the source, whether it was drawn ahead or when it was shown.
    void brokenResource_data()
    {
        QTest::addColumn<bool>("drawnAhead");
        QTest::addRow("drawn when shown") << false;
        QTest::addRow("drawn ahead") << true;
    }

    void brokenResource()
    {
        QFETCH(bool, drawnAhead);
        // A cache of the case's own, at a size no other case draws: nothing is taken from an
        // earlier drawing.
        BuiltinArt::Cache art;
        const QSize size(7, drawnAhead ? 9 : 8);
        Q_CLEANUP_RESOURCE(art);
        const auto restore = qScopeGuard([] { Q_INIT_RESOURCE(art); });
        if (drawnAhead)
            art.prefetch(Name::Back, size, 1);
        try {
            art.picture(Name::Back, size, 1);
            QFAIL("no error raised");
        } catch (const ProgramError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral(
                         "Vestavěný obrázek :/art/back.svg v programu chybí nebo je poškozený."));
        }
    }
};

// The whole test runs at 200 %, as a 4K screen is usually set up, on two screens side by side:
// the first at 96 dpi (200 % in all), the second at 144 dpi (300 %). Pictures asked for at a
// given ratio do not depend on it.
int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({ "screens": [)"
                   R"( { "name": "a", "x": 0, "y": 0, "width": 800, "height": 600,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96 },)"
                   R"( { "name": "b", "x": 800, "y": 0, "width": 800, "height": 600,)"
                   R"( "logicalDpi": 144, "logicalBaseDpi": 96 } ] })") < 0)
        return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestBuiltinArt test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_builtinart.moc"
