#include "art/ArtWords.h"

#include <QXmlStreamReader>

namespace ArtWords {
namespace {

// A word and where its characters stand in the drawing's text, between the end of its
// element's start tag and the start of its end tag.
struct Found
{
    Word word;
    qsizetype from = 0;
    qsizetype to = 0;
};

struct Open
{
    QString id;
    QString own;   // its own characters
    QString whole; // its characters and those of its elements
    bool hasElements = false;
    qsizetype from = 0;
    qint64 line = 0;
    qsizetype firstWord = 0; // of the words found, the first found inside it
};

bool holdsWords(QStringView element)
{
    return element == QLatin1String("text") || element == QLatin1String("tspan");
}

QList<Found> scan(const QString &svg, QString *fault)
{
    QList<Found> found;
    QList<Open> open; // the <text> and <tspan> elements being read, innermost last
    QXmlStreamReader xml(svg);
    const auto failed = [fault](qint64 line, const QString &why) {
        *fault = QStringLiteral("line %1: %2").arg(line).arg(why);
        return QList<Found>();
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!open.isEmpty())
                open.last().hasElements = true;
            if (holdsWords(xml.name())) {
                Open element;
                element.id = xml.attributes().value(QLatin1String("id")).toString();
                element.from = xml.characterOffset();
                element.line = xml.lineNumber();
                element.firstWord = found.size();
                open << element;
            }
            break;
        case QXmlStreamReader::Characters:
            if (!open.isEmpty()) {
                open.last().own += xml.text();
                for (Open &element : open)
                    element.whole += xml.text();
            }
            break;
        case QXmlStreamReader::EndElement: {
            if (!holdsWords(xml.name()))
                break;
            const Open element = open.takeLast();
            const QString words = element.own.simplified();
            if (!words.isEmpty()) {
                if (element.hasElements)
                    return failed(element.line,
                                  QStringLiteral("<%1> holds words beside its elements; give "
                                                 "them a <tspan> of their own")
                                      .arg(xml.name()));
                if (element.id.isEmpty())
                    return failed(element.line,
                                  QStringLiteral("the words \"%1\" have no id").arg(words));
                Found word;
                word.word = {element.id, words, words, element.line};
                word.from = element.from;
                word.to = svg.lastIndexOf(QLatin1String("</"), xml.characterOffset() - 1);
                found << word;
            }
            if (open.isEmpty()) // a whole <text>: its words are told with it
                for (qsizetype i = element.firstWord; i < found.size(); ++i)
                    found[i].word.whole = element.whole.simplified();
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError())
        return failed(xml.lineNumber(), xml.errorString());
    return found;
}

QString escaped(const QString &words)
{
    QString text = words;
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

} // namespace

QList<Word> read(const QByteArray &svg, QString *fault)
{
    QList<Word> words;
    for (const Found &found : scan(QString::fromUtf8(svg), fault))
        words << found.word;
    return words;
}

QByteArray translated(const QByteArray &svg,
                      const std::function<QString(const QString &words)> &translate)
{
    QString text = QString::fromUtf8(svg);
    QString fault;
    const QList<Found> found = scan(text, &fault);
    bool changed = false;
    // From the last, so that the places of those before stay where they were found.
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        const QString words = translate(it->word.text);
        if (words.isEmpty() || words == it->word.text)
            continue;
        text.replace(it->from, it->to - it->from, escaped(words));
        changed = true;
    }
    return changed ? text.toUtf8() : svg;
}

} // namespace ArtWords
