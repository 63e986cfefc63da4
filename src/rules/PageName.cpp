/*
 * Takes page file names apart by character position, without testing their form first; only the
 * regular expression checks a whole name.
 */
#include "rules/PageName.h"

#include <QRegularExpression>

namespace PageName {

std::optional<int> number(const QString &fileName)
{
    bool ok = false;
    const int n = fileName.left(2).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString label(const QString &fileName)
{
    const qsizetype hash = fileName.lastIndexOf(QLatin1Char('#')) + 1; // 0 when none
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.')) + 1;
    // For "05#2-3.png" hash is 3 and dot is 7, so count is 3 and the label "2-3".
    const qsizetype count = dot - 4;
    if (count <= 0 || hash >= fileName.size())
        return {};
    return fileName.mid(hash, count); // from 1-based position hash + 1
}

bool isWellFormed(const QString &fileName)
{
    static const QRegularExpression form(QStringLiteral("^\\d\\d#[^#]+\\.[^.]+$"));
    return form.match(fileName).hasMatch();
}

} // namespace PageName
