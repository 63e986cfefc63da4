/*
 * Turns the arguments into an Outcome that tells the caller either what to print and how to exit,
 * or which book and language to start with; nothing here prints or exits. parse() makes its checks
 * in a fixed order and returns at the first that settles the matter: misread options, an unknown
 * language, help, version, then the book folder. So --help beside an unknown option is a wrong
 * use, while --help beside a missing folder still prints the help. Wrong uses pass through
 * wrongUse(), and message() takes off again the prefix and line end it adds.
 */
#include "rules/CommandLine.h"

#include "rules/ContentTree.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace CommandLine {
namespace {

// wrongUse() puts this before an error and message() cuts it off, so both must use the same name.
const QString Program = QStringLiteral("pimpoly");

// The words the user reads, in the translations' context "CommandLine".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Written by hand, apart from the options parse() registers: a new option has to be added in both
// places.
QString helpText()
{
    return Texts::tr(
        "Použití: pimpoly [volby] [KNIHA]\n"
        "Pimpoly – obrázková knížka anglických říkanek pro děti.\n"
        "\n"
        "Volby:\n"
        "  -h, --help     Vypíše tuto nápovědu.\n"
        "  -v, --version  Vypíše verzi programu.\n"
        "  --language JAZYK\n"
        "                 Jazyk programu: cs (čeština) nebo sk (slovenština). Bez této\n"
        "                 volby mluví Pimpoly slovensky, když má systém slovenštinu\n"
        "                 nastavenou před češtinou, jinak česky.\n"
        "\n"
        "Argumenty:\n"
        "  KNIHA          Složka knihy: seznam básniček MP3/list.txt, nahrávky v MP3/,\n"
        "                 obrázky v image/, omalovánky v coloringbook/ a písmo\n"
        "                 v crimson_text/. Bez ní čte Pimpoly složku, ve které byl spuštěn.\n"
        "\n"
        "Knihu z disku nebo flash disku nejdřív zkontrolujte příkazem: pimpoly-check KNIHA\n");
}

// `out` as a wrong use told by `line`; what was read before it (the language) stays.
Outcome wrongUse(Outcome out, const QString &line)
{
    out.run = false;
    out.exitStatus = 2;
    out.error = Program + QStringLiteral(": ") + line + QLatin1Char('\n');
    return out;
}

// The option named `name` as the user wrote it ("-x", "--xyz", "-xyz=1").
QString asTyped(const QStringList &arguments, const QString &name)
{
    for (const QString &a : arguments.mid(1)) {
        // What follows "--" is a folder even if it starts with a dash, so it cannot be the option
        // sought.
        if (a == QLatin1String("--"))
            break;
        // The dashes and any value are cut off before comparing: "-xyz=1" gives "xyz".
        QStringView bare(a);
        while (bare.startsWith(QLatin1Char('-')))
            bare = bare.mid(1);
        const qsizetype equals = bare.indexOf(QLatin1Char('='));
        // The dash is required, or a folder named "xyz" would be taken for the option.
        if (a.startsWith(QLatin1Char('-')) && bare.left(equals < 0 ? bare.size() : equals) == name)
            return a;
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

Outcome parse(const QStringList &arguments, const QString &version)
{
    QCommandLineParser parser;
    // By default Qt reads "-help" as the short options h, e, l and p; this way it means --help.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption language(QStringLiteral("language"), QString(),
                                      QStringLiteral("cs|sk"));
    parser.addOption(help);
    parser.addOption(showVersion);
    parser.addOption(language);
    // Starts with a space because it is appended to a finished sentence.
    const QString more = Texts::tr(" Nápovědu vypíše: pimpoly --help");
    // The language asked for is read also when something else is wrong, to say that in it.
    const bool parsed = parser.parse(arguments);
    Outcome out;
    if (parser.isSet(language))
        out.language = languageOfCode(parser.value(language));
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        // No unknown name is left when a known option is misused, such as --language without its
        // value; then the parser's own words are shown.
        if (!unknown.isEmpty())
            return wrongUse(
                out,
                Texts::tr("neznámá volba „%1“.").arg(asTyped(arguments, unknown.first())) + more);
        return wrongUse(out,
                        Texts::tr("chybně zapsané volby (%1).").arg(parser.errorText()) + more);
    }
    if (parser.isSet(language) && !out.language)
        return wrongUse(
            out, Texts::tr("neznámý jazyk „%1“: zadejte cs nebo sk.").arg(parser.value(language)) +
                     more);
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
        return wrongUse(out, Texts::tr("zadejte nejvýš jednu složku knihy, ne %n.", nullptr,
                                       int(books.size())) +
                                 more);
    if (books.isEmpty())
        return out;

    const QString book = books.first();
    const QFileInfo info(book);
    // Asked before isDir(), which is false for a missing path too and would have it called a file.
    if (!info.exists())
        return wrongUse(out, Texts::tr("složka knihy „%1“ neexistuje.").arg(book));
    if (!info.isDir())
        return wrongUse(out, Texts::tr("„%1“ není složka knihy, je to soubor.").arg(book));
    // This lookup has no root, so a relative `book` is found from the working directory.
    NameLookup lookup;
    const QString catalogue = lookup.resolve(QDir(book).filePath(ContentTree::CatalogueFile));
    if (!QFileInfo(catalogue).isFile())
        return wrongUse(out, Texts::tr("ve složce „%1“ chybí seznam básniček %2; "
                                       "co v ní chybí, vypíše: pimpoly-check \"%1\"")
                                 .arg(book, ContentTree::CatalogueFile));
    // Kept as typed; bookFolder() makes it absolute.
    out.book = book;
    return out;
}

QString bookFolder(const QString &book)
{
    // Started in /home, "a/../b" gives "/home/b".
    return QDir::cleanPath(book.isEmpty() ? QDir::currentPath() : QDir(book).absolutePath());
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
