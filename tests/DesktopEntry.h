#pragma once

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// The keys of a desktop entry's [Desktop Entry] group.
inline QMap<QString, QString> desktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QString group;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            group = line;
        else if (group == QLatin1String("[Desktop Entry]") && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// The command line a launcher runs for the entry's Exec key when it is given `files` (a folder
// dropped on the launcher, a file manager's "Open with"), as freedesktop.org's desktop entry
// rules say: the value's escapes (\s \n \t \r \\) are undone first; arguments are separated by
// spaces and may be quoted whole in double quotes, inside which a backslash keeps the next of
// " ` $ \ as it is; a field code stands alone as an argument: %f becomes the first file as one
// argument, or nothing when there is none, %F and %U all of them, %u the first, %i "--icon" and
// the icon, %c the name, %k `entryPath`; %% is a percent sign, the deprecated %d %D %n %N %v %m
// are dropped. An Exec line those rules do not allow gives an empty list and `error`.
inline QStringList desktopExec(const QMap<QString, QString> &entry, const QStringList &files,
                               const QString &entryPath = {}, QString *error = nullptr)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QStringList();
    };

    QString value;
    const QString raw = entry.value(QStringLiteral("Exec"));
    for (int i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
            value += raw[i];
            continue;
        }
        const QChar c = raw[++i];
        if (c == QLatin1Char('s'))
            value += QLatin1Char(' ');
        else if (c == QLatin1Char('n'))
            value += QLatin1Char('\n');
        else if (c == QLatin1Char('t'))
            value += QLatin1Char('\t');
        else if (c == QLatin1Char('r'))
            value += QLatin1Char('\r');
        else if (c == QLatin1Char('\\'))
            value += QLatin1Char('\\');
        else
            value += QLatin1Char('\\') + QString(c);
    }

    // The arguments, each with whether it was quoted (a quoted one is never a field code).
    QList<QPair<QString, bool>> words;
    QString word;
    bool inWord = false, quoted = false, inQuotes = false;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else if (c == QLatin1Char('\\') && i + 1 < value.size() &&
                       QStringLiteral("\"`$\\").contains(value[i + 1])) {
                word += value[++i];
            } else {
                word += c;
            }
        } else if (c == QLatin1Char(' ')) {
            if (inWord)
                words.append({word, quoted});
            word.clear();
            inWord = quoted = false;
        } else if (c == QLatin1Char('"')) {
            if (inWord)
                return fail(QStringLiteral("a quote inside an argument"));
            inWord = quoted = inQuotes = true;
        } else {
            if (quoted)
                return fail(QStringLiteral("text after a quoted argument"));
            word += c;
            inWord = true;
        }
    }
    if (inQuotes)
        return fail(QStringLiteral("an unclosed quote"));
    if (inWord)
        words.append({word, quoted});

    QStringList argv;
    for (const auto &[text, wasQuoted] : words) {
        if (wasQuoted) {
            argv.append(text);
            continue;
        }
        if (text.size() == 2 && text[0] == QLatin1Char('%')) {
            switch (text[1].toLatin1()) {
            case 'f':
            case 'u':
                if (!files.isEmpty())
                    argv.append(files.first());
                continue;
            case 'F':
            case 'U':
                argv.append(files);
                continue;
            case 'i':
                if (!entry.value(QStringLiteral("Icon")).isEmpty())
                    argv << QStringLiteral("--icon") << entry.value(QStringLiteral("Icon"));
                continue;
            case 'c':
                argv.append(entry.value(QStringLiteral("Name")));
                continue;
            case 'k':
                argv.append(entryPath);
                continue;
            case 'd':
            case 'D':
            case 'n':
            case 'N':
            case 'v':
            case 'm':
                continue;
            default:
                break;
            }
        }
        // Elsewhere only %% may appear: a literal percent sign.
        QString plain;
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('%')) {
                plain += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('%')) {
                plain += QLatin1Char('%');
                ++i;
            } else {
                return fail(QStringLiteral("a field code inside the argument ") + text);
            }
        }
        argv.append(plain);
    }
    if (argv.isEmpty())
        return fail(QStringLiteral("no program"));
    return argv;
}
