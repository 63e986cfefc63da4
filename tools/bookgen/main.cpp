// pimpoly-bookgen: writes the sample book, a complete content tree, into the folder it is given.
//
//   pimpoly-bookgen --poems poems.txt [--fonts <font package>] [--cache <folder>] <book folder>
//
// The same input gives the same files: the pictures are drawn with fixed seeds and carry no
// time, and the recordings are made by the same tools with the same settings.

#include "ColoringPages.h"
#include "ControlArt.h"
#include "Poems.h"
#include "Recordings.h"
#include "SeasonArt.h"

#include "rules/ContentTree.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace {

// The catalogue's ranges cover lines 1 to 95.
constexpr int PoemCount = 95;

// The package's file for each of the program's font files, in the order the program names them.
const char *const PackageFonts[] = {
    "400Regular/CrimsonText_400Regular.ttf",
    "700Bold_Italic/CrimsonText_700Bold_Italic.ttf",
    "400Regular_Italic/CrimsonText_400Regular_Italic.ttf",
    "700Bold/CrimsonText_700Bold.ttf",
    "600SemiBold/CrimsonText_600SemiBold.ttf",
    "600SemiBold_Italic/CrimsonText_600SemiBold_Italic.ttf",
};
static_assert(std::size(PackageFonts) ==
              std::tuple_size_v<std::decay_t<decltype(ContentTree::FontFiles)>>);

void copyFile(const QString &from, const QString &to)
{
    if (!QFile::copy(from, to))
        throw std::runtime_error(
            QStringLiteral("cannot copy %1 to %2").arg(from, to).toStdString());
}

// The font files under the names the program registers, from the package's weights, and the
// font's licence beside them.
void copyFonts(const QString &packageDir, const QString &bookDir)
{
    const QDir package(packageDir);
    const QDir book(bookDir);
    for (std::size_t i = 0; i < std::size(PackageFonts); ++i)
        copyFile(package.filePath(QLatin1String(PackageFonts[i])),
                 book.filePath(ContentTree::font(ContentTree::FontFiles[i])));
    copyFile(package.filePath(QStringLiteral("LICENSE_FONT")),
             book.filePath(ContentTree::font(QStringLiteral("OFL.txt"))));
}

void report(const char *step, QElapsedTimer &timer)
{
    std::printf("pimpoly-bookgen: %s (%.1f s)\n", step, timer.elapsed() / 1000.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // The pictures are drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the Pimpoly sample book."));
    parser.addHelpOption();
    const QCommandLineOption poemsOption(QStringLiteral("poems"),
                                         QStringLiteral("The rhymes, one catalogue line each."),
                                         QStringLiteral("file"));
    const QCommandLineOption fontsOption(QStringLiteral("fonts"),
                                         QStringLiteral("The unpacked font package."),
                                         QStringLiteral("folder"));
    const QCommandLineOption cacheOption(QStringLiteral("cache"),
                                         QStringLiteral("Keeps recordings between runs."),
                                         QStringLiteral("folder"));
    parser.addOption(poemsOption);
    parser.addOption(fontsOption);
    parser.addOption(cacheOption);
    parser.addPositionalArgument(QStringLiteral("book"), QStringLiteral("The folder to write."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(poemsOption))
        parser.showHelp(2);

    try {
        QElapsedTimer timer;
        timer.start();
        const QDir book(parser.positionalArguments().constFirst());
        // Only the folders the generator owns are replaced, so no stale file stays behind.
        for (const QString &sub : {ContentTree::RecordingFolder, ContentTree::PictureFolder,
                                   ContentTree::PageFolder, ContentTree::FontFolder}) {
            QDir old(book.filePath(sub));
            if (old.exists() && !old.removeRecursively())
                throw std::runtime_error(
                    QStringLiteral("cannot remove %1").arg(old.path()).toStdString());
            if (!book.mkpath(sub))
                throw std::runtime_error(
                    QStringLiteral("cannot make %1").arg(book.filePath(sub)).toStdString());
        }

        const QList<CataloguePoem> poems = readPoems(parser.value(poemsOption));
        if (poems.size() != PoemCount)
            throw std::runtime_error(QStringLiteral("%1 holds %2 rhymes, not %3")
                                         .arg(parser.value(poemsOption))
                                         .arg(poems.size())
                                         .arg(PoemCount)
                                         .toStdString());

        const QString imageDir = book.filePath(ContentTree::PictureFolder);
        writeSeasonPictures(imageDir);
        writeMotifs(imageDir);
        writeControls(imageDir);
        report("pictures", timer);
        writeColoringPages(book.path());
        report("colouring pages", timer);
        if (parser.isSet(fontsOption))
            copyFonts(parser.value(fontsOption), book.path());
        writeRecordings(poems, book.path(), parser.value(cacheOption));
        report("recordings", timer);
        // The catalogue comes last: the build takes it as the sign of a complete book.
        writeCatalogue(poems, book.filePath(ContentTree::CatalogueFile));
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "pimpoly-bookgen: %s\n", e.what());
        return 1;
    }
}
