/*
 * Opens real Qt dialogs and compares the wording on their labels and buttons with the Czech
 * expected. The translations are loaded once before the test functions run, and the dialogs built
 * afterwards depend on them. Because a modal dialog blocks its caller, a test first arms a timer
 * callback, then opens the dialog; the callback reads the texts into the test's local variables
 * and closes the dialog, and the checks follow once the call has returned.
 */
#include "TestSupport.h"

#include "platform/FileDialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// Qt's own texts in the program's dialogs are Czech, from Qt's translations loaded at start.
class TestCzechQtTexts : public QObject
{
    Q_OBJECT

    // Runs `step` on the next modal dialog of type T as soon as it is up.
    template <typename T> static void whenUp(std::function<void(T *)> step)
    {
        // Polling is needed because the caller is about to block in the dialog's own event loop,
        // where only timers and events still run. Call this before opening the dialog.
        auto *timer = new QTimer(qApp);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, timer, [timer, step] {
            if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
                // Stopped before `step` runs: a step may open another modal dialog, whose nested
                // event loop would otherwise fire this timer again. The deferred deletion alone
                // would come too late for that.
                timer->deleteLater();
                timer->stop();
                step(dialog);
            }
        });
        timer->start();
    }

    // What the user reads in a dialog: its labels and buttons, without access-key marks.
    static QStringList visibleTexts(QWidget *dialog)
    {
        QStringList texts;
        // Hidden widgets are left out, so the dialog must be on screen when this is called.
        for (auto *label : dialog->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text().remove(QLatin1Char('&'));
        for (auto *button : dialog->findChildren<QPushButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                texts << button->text().remove(QLatin1Char('&'));
        return texts;
    }

private Q_SLOTS:
    // The cast is unchecked, so qApp must really be an Application. If loading fails, Qt Test runs
    // none of the test functions.
    void initTestCase() { QVERIFY(static_cast<Application *>(qApp)->loadCzechQtTexts()); }

    void standardButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::addRow("cancel") << int(QDialogButtonBox::Cancel) << "Zrušit";
        QTest::addRow("yes") << int(QDialogButtonBox::Yes) << "Ano";
        QTest::addRow("no") << int(QDialogButtonBox::No) << "Ne";
        QTest::addRow("open") << int(QDialogButtonBox::Open) << "Otevřít";
        QTest::addRow("save") << int(QDialogButtonBox::Save) << "Uložit";
        QTest::addRow("close") << int(QDialogButtonBox::Close) << "Zavřít";
    }
    void standardButtons()
    {
        QFETCH(int, button);
        const auto which = QDialogButtonBox::StandardButton(button);
        QDialogButtonBox box(which);
        // A text such as "&Ano" is compared as "Ano" with the current row's "text" column.
        QTEST(box.button(which)->text().remove(QLatin1Char('&')), "text");
    }

    // The magic box's open and save dialogs.
    void fileDialogs_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("texts");
        // clang-format off
        QTest::addRow("open a playlist") << false << QStringList({"Hledat v:", "Název souboru:", "Soubory typu:", "Otevřít", "Zrušit"});
        QTest::addRow("save a playlist") << true << QStringList({"Hledat v:", "Název souboru:", "Soubory typu:", "Uložit", "Zrušit"});
        // clang-format on
    }
    void fileDialogs()
    {
        QFETCH(bool, save);
        QFETCH(QStringList, texts);
        QStringList seen;
        whenUp<QFileDialog>([&seen](QFileDialog *dialog) {
            seen = visibleTexts(dialog);
            dialog->reject();
        });
        FileDialogs dialogs;
        const QString chosen = save ? dialogs.saveFileName(nullptr, QStringLiteral("playlist1.txt"))
                                    : dialogs.openFileName(nullptr);
        QVERIFY(chosen.isEmpty());
        // Each expected text must be among those seen; further texts in the dialog do not fail the
        // test.
        for (const QString &text : texts)
            QVERIFY2(seen.contains(text), qPrintable(seen.join(QLatin1String(" | "))));
    }

    // Saving over a playlist that exists asks first, in Czech.
    void replaceQuestion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("playlist1.txt"));
        QVERIFY(writeFile(path));

        QString question;
        QStringList buttons;
        whenUp<QFileDialog>([&](QFileDialog *dialog) {
            // Armed before Save is clicked below, since that click does not return until the
            // question is answered.
            whenUp<QMessageBox>([&, dialog](QMessageBox *box) {
                question = box->text();
                for (QAbstractButton *b : box->buttons())
                    buttons << b->text().remove(QLatin1Char('&'));
                box->button(QMessageBox::No)->click();
                // Answering No only closes the question; the file dialog must be rejected too, or
                // saveFileName would not return.
                dialog->reject();
            });
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        });
        // The first dialog of a run starts in the home folder: here, the playlist's folder.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", dir.path().toLocal8Bit());
        const QString chosen = FileDialogs().saveFileName(nullptr, path);
        // Restored before the checks, because a failing QVERIFY leaves the function at once.
        qputenv("HOME", home);
        QVERIFY(chosen.isEmpty());
        QVERIFY2(question.contains(QStringLiteral("již existuje")), qPrintable(question));
        // Sorted so that the order in which the box lists its buttons does not matter.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Ano", "Ne"}));
    }
};

PIMPOLY_GUI_TEST_MAIN(TestCzechQtTexts)
#include "tst_desktop_czech.moc"
