// render-art: checks one SVG picture and copies it, or draws it into a PNG or JPEG file of an
// exact pixel size or a whole multiple of its own size; or writes the words of pictures out
// for lupdate.
//
//   render-art [--fonts <folder>] <input.svg> <output.svg>
//   render-art [--fonts <folder>] [--translation <file.qm>] <input.svg> <output.png|.jpg>
//              <width>x<height> | <times>x
//   render-art --words <output.cpp> <input.svg>...
//
// The DejaVu font files of <folder> (default: Debian's fonts-dejavu-core folder) are registered
// with the application's font database, so the letters do not depend on the fonts fontconfig
// happens to offer. A PNG keeps its transparent parts; a JPEG is drawn on white. An output
// ending in .svg is a checked copy of the input, which the program draws at run time.
//
// The SVG renderer skips what it does not support without a word, and falls back to another
// font for a family it does not know. So before drawing, the source is checked: only elements
// the renderer draws, no clipping, masks or filters, and only font families that are
// registered; and every element holding words has an id (src/art/ArtWords.h). The picture is
// drawn (an SVG at its own size), and any warning of the renderer fails the run too.
//
// A drawing's words are written in Czech. Drawn with --translation, a compiled translation file
// of the program, they are replaced by their translations there, as the program does at run
// time when it draws the SVG itself.
//
// With --words, the words of the drawings are written into a C++ file of QT_TRANSLATE_NOOP3
// lines, which lupdate reads into the translation files (it does not read SVG); each with the
// drawing and the ids of the elements that hold it, for the translator. The file is not
// compiled.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTranslator>
#include <QXmlStreamReader>

#include "art/ArtWords.h"

#include <cstdio>

namespace {

int g_warnings = 0;

void countingHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_warnings;
    std::fprintf(stderr, "render-art: %s\n", qPrintable(message));
}

int fail(const QString &message)
{
    std::fprintf(stderr, "render-art: %s\n", qPrintable(message));
    return 1;
}

// Registers every DejaVu file of the folder; returns the families that became available.
QStringList registerFonts(const QString &folder)
{
    QStringList families;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("DejaVu*.ttf")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const int id = QFontDatabase::addApplicationFont(file.filePath());
        if (id >= 0)
            families += QFontDatabase::applicationFontFamilies(id);
    }
    families.removeDuplicates();
    return families;
}

// Returns what in the source the renderer would draw differently from what it says, or an
// empty string when everything is drawn as written.
QString checkSource(const QString &path, const QStringList &families)
{
    static const QStringList drawn =
        QStringLiteral("svg g defs title desc path rect circle ellipse line polyline polygon "
                       "text tspan use stop linearGradient radialGradient")
            .split(QLatin1Char(' '));
    static const QStringList ignored = {QStringLiteral("clip-path"), QStringLiteral("mask"),
                                        QStringLiteral("filter")};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(path);
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString where = QStringLiteral("%1:%2").arg(path).arg(xml.lineNumber());
        const QString element = xml.name().toString();
        if (!drawn.contains(element))
            return QStringLiteral("%1: the renderer does not draw <%2>").arg(where, element);
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const QString name = attribute.name().toString();
            if (ignored.contains(name))
                return QStringLiteral("%1: the renderer ignores %2").arg(where, name);
            if (name == QLatin1String("font-family")) {
                const QString family =
                    attribute.value()
                        .toString()
                        .section(QLatin1Char(','), 0, 0)
                        .trimmed()
                        .remove(QRegularExpression(QStringLiteral("^['\"]|['\"]$")));
                if (!families.contains(family))
                    return QStringLiteral("%1: font family %2 is not registered")
                        .arg(where, family);
            }
        }
    }
    if (xml.hasError())
        return QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    file.seek(0);
    QString fault;
    ArtWords::read(file.readAll(), &fault);
    if (!fault.isEmpty())
        return QStringLiteral("%1: %2").arg(path, fault);
    return {};
}

// A C++ string literal of the text.
QByteArray literal(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + bytes + '"';
}

// Writes the words of the drawings into a file for lupdate: the same words of one drawing once,
// with the ids of every element that holds them.
int writeWords(const QString &output, const QStringList &inputs)
{
    QByteArray lines;
    for (const QString &input : inputs) {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(input));
        QString fault;
        const QList<ArtWords::Word> words = ArtWords::read(file.readAll(), &fault);
        if (!fault.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(input, fault));
        const QString drawing = QFileInfo(input).completeBaseName();
        QStringList written;
        for (const ArtWords::Word &word : words) {
            if (written.contains(word.text))
                continue;
            written << word.text;
            QStringList ids;
            for (const ArtWords::Word &same : words)
                if (same.text == word.text)
                    ids << QLatin1Char('#') + same.id;
            QString comment =
                QStringLiteral("%1.svg %2").arg(drawing, ids.join(QLatin1String(", ")));
            if (word.whole != word.text)
                comment += QStringLiteral(", part of \u201C%1\u201D").arg(word.whole);
            lines += "    //: " + comment.toUtf8() + "\n    QT_TRANSLATE_NOOP3(" +
                     literal(QLatin1String(ArtWords::Context)) + ", " + literal(word.text) + ", " +
                     literal(drawing) + "),\n";
        }
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(output));
    file.write(
        "// The words on the built-in pictures, for lupdate, which does not read SVG. Written by\n"
        "// render-art from the drawings; not compiled.\n"
        "static const struct\n{\n    const char *source;\n    const char *comment;\n"
        "} words[] = {\n" +
        lines + "};\n");
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless by default: the tool runs inside the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.first() == QLatin1String("--words"))
        return writeWords(args.at(1), args.mid(2));
    QString fontFolder = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    if (args.size() >= 2 && args.first() == QLatin1String("--fonts")) {
        fontFolder = args.at(1);
        args = args.mid(2);
    }
    QTranslator translation;
    if (args.size() >= 2 && args.first() == QLatin1String("--translation")) {
        if (!translation.load(args.at(1)))
            return fail(QStringLiteral("cannot read the translation %1").arg(args.at(1)));
        args = args.mid(2);
    }
    const bool copy = args.size() == 2 && args.at(1).endsWith(QLatin1String(".svg"));
    if (args.size() != 3 && !copy)
        return fail(QStringLiteral("usage: render-art [--fonts <folder>] [--translation <file.qm>] "
                                   "<input.svg> <output.svg> | <output.png|.jpg> <W>x<H>|<N>x; "
                                   "render-art --words <output.cpp> <input.svg>..."));
    const QString input = args.at(0);
    const QString output = args.at(1);

    const QStringList families = registerFonts(fontFolder);
    if (families.isEmpty())
        return fail(QStringLiteral("no DejaVu font files in %1").arg(fontFolder));
    const QString problem = checkSource(input, families);
    if (!problem.isEmpty())
        return fail(problem);

    QFile source(input);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(input));
    const QByteArray drawing = QFileInfo(input).completeBaseName().toUtf8();
    const QByteArray svg =
        ArtWords::translated(source.readAll(), [&translation, &drawing](const QString &words) {
            return translation.translate(ArtWords::Context, words.toUtf8().constData(),
                                         drawing.constData());
        });

    qInstallMessageHandler(countingHandler);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(input));

    int width = renderer.defaultSize().width();
    int height = renderer.defaultSize().height();
    if (!copy) {
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(args.at(2));
        const QRegularExpressionMatch times =
            QRegularExpression(QStringLiteral("^(\\d+)x$")).match(args.at(2));
        if (size.hasMatch()) {
            width = size.captured(1).toInt();
            height = size.captured(2).toInt();
        } else if (times.hasMatch()) {
            width *= times.captured(1).toInt();
            height *= times.captured(1).toInt();
        } else {
            return fail(
                QStringLiteral("size must read <width>x<height> or <times>x: %1").arg(args.at(2)));
        }
    }
    if (width <= 0 || height <= 0)
        return fail(QStringLiteral("empty size %1x%2").arg(width).arg(height));

    const QString suffix = QFileInfo(output).suffix().toLower();
    QDir().mkpath(QFileInfo(output).absolutePath());
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    if (!jpeg && !copy && suffix != QLatin1String("png"))
        return fail(QStringLiteral("unknown output type: %1").arg(output));

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    if (g_warnings > 0)
        return fail(QStringLiteral("%1 has parts the renderer does not understand").arg(input));

    if (copy) {
        QFile::remove(output);
        if (!QFile::copy(input, output))
            return fail(QStringLiteral("cannot write %1").arg(output));
        return 0;
    }
    QImageWriter writer(output, jpeg ? "jpeg" : "png");
    if (jpeg) {
        writer.setQuality(95);
        image = image.convertToFormat(QImage::Format_RGB32);
    } else {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }
    if (!writer.write(image))
        return fail(QStringLiteral("cannot write %1: %2").arg(output, writer.errorString()));
    return 0;
}
