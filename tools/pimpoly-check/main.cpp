// pimpoly-check: checks a content tree before the program is given it.
//
//   pimpoly-check <folder>
//
// Prints one line per problem, "FILE:LINE: message" or "FILE: message", and nothing when all
// is well. Exit status: 0 all is well, 1 problems found, 2 wrong use.

#include "ContentCheck.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: pimpoly-check <folder>\n"
                             "Checks a Pimpoly content tree and prints one line per problem.\n");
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
