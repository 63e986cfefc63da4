// pimpoly-check: checks a content tree before the program is given it.
//
//   pimpoly-check [--help | --version] <folder>
//
// Prints one line per finding and nothing when all is well: "FILE:LINE: message" or
// "FILE: message" for a problem, "FILE: warning: ...", "FILE:LINE: warning: ..." and
// "FILE:LINE: note: ..." for what works but deserves a look. Exit status: 0 no problems
// (warnings and notes do not count), 1 problems found, 2 wrong use.

#include "ContentCheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

const char *const Description =
    "Checks a Pimpoly book folder (a content tree) for what the program relies on and\n"
    "prints one line per finding, FILE being the path of a file in the folder:\n"
    "  FILE:LINE: message      a problem at a line of FILE\n"
    "  FILE: message           a problem with FILE\n"
    "  FILE: warning: message  a name that matches only when letter case is ignored:\n"
    "                          it works, but is fragile\n"
    "  FILE:LINE: warning: message  catalogue lines from LINE on that no screen\n"
    "                          shows, or that are never read (after line 255)\n"
    "  FILE:LINE: note: message  the catalogue is wholly in Windows-1250 rather than\n"
    "                          UTF-8 (from that line on), or starts with a byte-order mark\n"
    "Warnings and notes do not fail the check.\n"
    "Exit status: 0 no problems, 1 problems found, 2 wrong use.";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pimpoly-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PIMPOLY_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and exit."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    parser.addOption(versionOption);
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("The book folder to check."));

    const bool parsed = parser.parse(app.arguments());
    if (parsed && parser.isSet(helpOption)) {
        // Named as it is installed, not by the path it was started with.
        QString help = parser.helpText();
        help.replace(0, help.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: pimpoly-check [options] folder"));
        std::fputs(help.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parsed && parser.isSet(versionOption)) {
        std::printf("pimpoly-check %s\n", PIMPOLY_VERSION);
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (!parsed || args.size() != 1) {
        if (!parsed)
            std::fprintf(stderr, "pimpoly-check: %s\n", qPrintable(parser.errorText()));
        std::fprintf(stderr, "usage: pimpoly-check <folder>\n"
                             "Checks a Pimpoly content tree and prints one line per finding;\n"
                             "pimpoly-check --help tells more.\n");
        return 2;
    }
    if (!QFileInfo(args.first()).isDir()) {
        std::fprintf(stderr, "pimpoly-check: %s is not a folder\n", qPrintable(args.first()));
        return 2;
    }
    bool problems = false;
    for (const ContentCheck::Finding &f : ContentCheck::findings(args.first())) {
        std::printf("%s\n", f.text.toLocal8Bit().constData());
        problems = problems || f.kind == ContentCheck::Kind::Problem;
    }
    return problems ? 1 : 0;
}
