#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// The application object with the program's one error handler: an error raised in any
// handler is shown in a critical message box and the handler ends there; the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    using Reporter = std::function<void(const QString &caption, const QString &message)>;

    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Qt's own texts (dialog buttons and labels) in Czech, from Qt's translations. Returns
    // whether they were found.
    bool loadCzechQtTexts();

    // Shows an error the way the error handler does. Also used where start-up cannot go on.
    static void reportError(const QString &message);

    // Replaces the message box, e.g. with a recorder in tests. An empty reporter restores it.
    static void setErrorReporter(Reporter reporter);

    // The message box caption: the executable's name up to its first dot, capitalised.
    static QString errorCaption(const QString &executablePath);
};
