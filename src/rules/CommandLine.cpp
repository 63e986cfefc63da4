#include "rules/CommandLine.h"

#include "rules/ContentTree.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace CommandLine {
namespace {

const QString Program = QStringLiteral("pimpoly");

QString helpText()
{
    return QStringLiteral(
        "Použití: pimpoly [volby] [KNIHA]\n"
        "Pimpoly – obrázková knížka anglických říkanek pro děti.\n"
        "\n"
        "Volby:\n"
        "  -h, --help     Vypíše tuto nápovědu.\n"
        "  -v, --version  Vypíše verzi programu.\n"
        "\n"
        "Argumenty:\n"
        "  KNIHA          Složka knihy: seznam básniček MP3/list.txt, nahrávky v MP3/,\n"
        "                 obrázky v image/, omalovánky v coloringbook/ a písmo\n"
        "                 v crimson_text/. Bez ní čte Pimpoly složku, ve které byl spuštěn.\n"
        "\n"
        "Knihu z disku nebo flash disku nejdřív zkontrolujte příkazem: pimpoly-check KNIHA\n");
}

Outcome wrongUse(const QString &line)
{
    Outcome out;
    out.run = false;
    out.exitStatus = 2;
    out.error = Program + QStringLiteral(": ") + line + QLatin1Char('\n');
    return out;
}

// The option named `name` as the user wrote it ("-x", "--xyz", "-xyz=1").
QString asTyped(const QStringList &arguments, const QString &name)
{
    for (const QString &a : arguments.mid(1)) {
        if (a == QLatin1String("--"))
            break;
        QStringView bare(a);
        while (bare.startsWith(QLatin1Char('-')))
            bare = bare.mid(1);
        const qsizetype equals = bare.indexOf(QLatin1Char('='));
        if (a.startsWith(QLatin1Char('-')) && bare.left(equals < 0 ? bare.size() : equals) == name)
            return a;
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

Outcome parse(const QStringList &arguments, const QString &version)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    const QString more = QStringLiteral(" Nápovědu vypíše: pimpoly --help");
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return wrongUse(
                QStringLiteral("neznámá volba „%1“.").arg(asTyped(arguments, unknown.first())) +
                more);
        return wrongUse(QStringLiteral("chybně zapsané volby (%1).").arg(parser.errorText()) +
                        more);
    }
    Outcome out;
    if (parser.isSet(help)) {
        out.run = false;
        out.output = helpText();
        return out;
    }
    if (parser.isSet(showVersion)) {
        out.run = false;
        out.output = Program + QLatin1Char(' ') + version + QLatin1Char('\n');
        return out;
    }
    const QStringList books = parser.positionalArguments();
    if (books.size() > 1)
        return wrongUse(
            QStringLiteral("zadejte nejvýš jednu složku knihy, ne %1.").arg(books.size()) + more);
    if (books.isEmpty())
        return out;

    const QString book = books.first();
    const QFileInfo info(book);
    if (!info.exists())
        return wrongUse(QStringLiteral("složka knihy „%1“ neexistuje.").arg(book));
    if (!info.isDir())
        return wrongUse(QStringLiteral("„%1“ není složka knihy, je to soubor.").arg(book));
    NameLookup lookup;
    const QString catalogue = lookup.resolve(QDir(book).filePath(ContentTree::CatalogueFile));
    if (!QFileInfo(catalogue).isFile())
        return wrongUse(QStringLiteral("ve složce „%1“ chybí seznam básniček %2; "
                                       "co v ní chybí, vypíše: pimpoly-check \"%1\"")
                            .arg(book, ContentTree::CatalogueFile));
    out.book = book;
    return out;
}

QString enterBook(const QString &book)
{
    if (book.isEmpty() || QDir::setCurrent(book))
        return {};
    return Program + QStringLiteral(": do složky knihy „%1“ nelze vstoupit.\n").arg(book);
}

QString message(const QString &errorLine)
{
    const QString prefix = Program + QStringLiteral(": ");
    QString out = errorLine.startsWith(prefix) ? errorLine.mid(prefix.size()) : errorLine;
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

} // namespace CommandLine
