#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(Language language, QtTexts qtTexts)
{
    const QString code = languageCode(language);
    if (m_own.load(QStringLiteral(":/i18n/pimpoly_%1.qm").arg(code)))
        QCoreApplication::installTranslator(&m_own);
    else
        m_complete = false;
    if (qtTexts == QtTexts::Left)
        return;
    if (m_qt.load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    else
        m_complete = false;
    // What Qt's translation lacks, where it lacks something; asked before it.
    if (m_qtSupplement.load(QStringLiteral(":/i18n/qtbase-supplement_%1.qm").arg(code)))
        QCoreApplication::installTranslator(&m_qtSupplement);
}

// A translator removes itself from the application object as it goes.
Translations::~Translations() = default;
