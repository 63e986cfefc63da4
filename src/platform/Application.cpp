#include "platform/Application.h"

#include "rules/ProgramError.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <QMessageBox>

namespace {
Application::Reporter &reporter()
{
    static Application::Reporter r;
    return r;
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // The program's handlers catch their own errors (runHandler); this is the last resort.
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramError &e) {
        reportError(e.message());
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool Application::loadCzechQtTexts()
{
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qt"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installTranslator(qt.get());
    qt.release()->setParent(this);
    return true;
}

QString Application::errorCaption(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void Application::reportError(const QString &message)
{
    const QString caption = errorCaption(QCoreApplication::applicationFilePath());
    if (reporter()) {
        reporter()(caption, message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), caption, message);
}

void Application::setErrorReporter(Reporter r)
{
    reporter() = std::move(r);
}
