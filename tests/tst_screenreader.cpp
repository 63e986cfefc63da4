#include "TestFiles.h"
#include "XSession.h"

#include "platform/Translations.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

// What a screen reader reads of the real program, in Czech and in Slovak. The program runs on an
// X server of the test's own, in a desktop session's accessibility set-up of the test's own: a
// D-Bus session bus, the accessibility bus that at-spi-bus-launcher starts for it and the
// registry of accessible applications on that bus. The test reads the program's objects over
// the accessibility bus as a screen reader does, and moves between the screens by pressing the
// buttons it expects by their names. Each row starts the program with one language setting and
// goes to one screen. Skipped where one of the tools is missing.
namespace {

const char accessible[] = "org.a11y.atspi.Accessible";
const char action[] = "org.a11y.atspi.Action";
const QString registry = QStringLiteral("org.a11y.atspi.Registry");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString nullPath = QStringLiteral("/org/a11y/atspi/null");
constexpr uint showingState = 25; // ATSPI_STATE_SHOWING: on the screen

// How long a screen may take to come up after a press, and the program to start.
constexpr int screenTime = 5000;
constexpr int startTime = 30000;

QString firstExisting(std::initializer_list<const char *> paths)
{
    for (const char *path : paths)
        if (QFileInfo(QLatin1String(path)).isExecutable())
            return QLatin1String(path);
    return {};
}

// A D-Bus session bus with an accessibility bus and its registry, all of the test's own and
// ended with it. DISPLAY is the test's X server.
class AccessibilityBus
{
public:
    QString why;           // empty when the buses run
    bool installed = true; // false when a tool is missing, the other reasons are faults
    QString sessionAddress;
    QTemporaryDir runtime; // XDG_RUNTIME_DIR of the session, where the accessibility bus listens
    QDBusConnection a11y{QString()}; // the accessibility bus

    AccessibilityBus()
    {
        const QString launcher = firstExisting(
            {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"});
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
            launcher.isEmpty() ||
            firstExisting(
                {"/usr/libexec/at-spi2-registryd", "/usr/lib/at-spi2-core/at-spi2-registryd"})
                .isEmpty()) {
            why = QStringLiteral("dbus-daemon or at-spi2-core is not installed");
            installed = false;
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!giveRuntimeFolder(environment, runtime)) {
            why = QStringLiteral("no private runtime folder");
            return;
        }
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        while (m_daemon.waitForReadyRead(10000) && !m_daemon.canReadLine()) {
        }
        sessionAddress = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (sessionAddress.isEmpty()) {
            why = QStringLiteral("dbus-daemon did not start");
            return;
        }
        QDBusConnection session =
            QDBusConnection::connectToBus(sessionAddress, QStringLiteral("session"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
        m_launcher.setProcessEnvironment(environment);
        m_launcher.start(launcher, {QStringLiteral("--launch-immediately")});
        const QString bus = QStringLiteral("org.a11y.Bus");
        if (!QTest::qWaitFor([&] { return session.interface()->isServiceRegistered(bus).value(); },
                             10000)) {
            why = QStringLiteral("at-spi-bus-launcher did not start");
            return;
        }
        const QDBusMessage address = session.call(QDBusMessage::createMethodCall(
            bus, QStringLiteral("/org/a11y/bus"), bus, QStringLiteral("GetAddress")));
        if (address.type() != QDBusMessage::ReplyMessage) {
            why = QStringLiteral("no accessibility bus: ") + address.errorMessage();
            return;
        }
        a11y = QDBusConnection::connectToBus(address.arguments().value(0).toString(),
                                             QStringLiteral("a11y"));
        // The registry (at-spi2-registryd) is started by the accessibility bus.
        const QDBusReply<void> started = a11y.interface()->startService(registry);
        if (!started.isValid())
            why = QStringLiteral("no registry: ") + started.error().message();
    }
    ~AccessibilityBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("session"));
        // The launcher ends the accessibility bus, and the registry goes with it.
        for (QProcess *p : {&m_launcher, &m_daemon})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished();
                }
            }
    }

private:
    QProcess m_daemon;
    QProcess m_launcher;
};

XSession *session = nullptr;
AccessibilityBus *buses = nullptr;

// An object on the screen, as the accessibility bus gives it.
struct Shown
{
    QString bus;
    QString path;
    QString name;
    QString role;
    bool window = false; // a window of the program's own
};

// One step on the way to a screen: a button pressed by its name, or the first poem of the list
// in sight chosen (the list's first row selected, as a screen reader selects it).
struct Step
{
    QString press;
    bool choosePoem = false;
};
Step press(const char *name)
{
    return {QString::fromUtf8(name)};
}
const Step choosePoem{{}, true};

// One of Qt's own texts, by its context and source text in Qt's translations.
struct QtText
{
    const char *context;
    const char *source;
};

// How a row ends once the screen has been read.
enum class Ending
{
    Leave,        // the program is ended by the test
    CancelDialog, // Qt's file dialog closes by its cancel button
    ReturnEnds,   // Return closes the error box and the program ends with status 2
};

// A screen in one language: how it is reached and what is then in sight.
struct Screen
{
    const char *name;
    QList<Step> steps;
    QStringList names;        // names of objects in sight
    QList<QtText> qt = {};    // Qt's texts in sight, in the language of Qt's translations
    QStringList windows = {}; // titles of windows in sight
    Ending ending = Ending::Leave;
    QString book = {}; // the book folder given; empty for the sample book
};

QStringList words(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *w : list)
        out << QString::fromUtf8(w);
    return out;
}

const QString missingBook = QStringLiteral("/nonexistent/KNIHA");

const QList<QtText> saveDialog = {{"QFileDialog", "Save As"},
                                  {"QFileDialog", "&Save"},
                                  {"QPlatformTheme", "Cancel"},
                                  {"QFileDialog", "File &name:"},
                                  {"QFileDialog", "Files of type:"}};

QList<Screen> czech()
{
    return {
        {"picture menu",
         {},
         words({"Léto", "Jaro", "Zima", "Podzim", "Celý rok", "Kouzelná krabička", "Omalovánky",
                "Aplikace", "O nás"}),
         {},
         words({"Pimpoly"})},
        {"season",
         {press("Jaro")},
         words({"Zpět na obrázkové menu", "Přehrát", "Pozastavit", "Zastavit",
                "Opakovat — vypnuto"})},
        {"magic box",
         {press("Kouzelná krabička")},
         words(
             {"Přidat do playlistu", "Odebrat z playlistu", "Uložit playlist", "Načíst playlist"})},
        {"save dialog",
         {press("Kouzelná krabička"), choosePoem, press("Přidat do playlistu"),
          press("Uložit playlist")},
         {},
         saveDialog,
         {},
         Ending::CancelDialog},
        {"colouring book",
         {press("Omalovánky"), press("strana 1")},
         words({"Tisk", "strana 1", "strana 2-3", "strana 4"})},
        {"about box",
         {press("O nás")},
         words({"Nakladatelství Kapradina", "Art editorka", "Program k PC aplikaci",
                "Programátorská dílna Cvrček", "Ok"}),
         {},
         words({"O nás"})},
        {"error box",
         {},
         words({"složka knihy „/nonexistent/KNIHA“ neexistuje."}),
         {{"QPlatformTheme", "OK"}},
         words({"Pimpoly"}),
         Ending::ReturnEnds,
         missingBook},
    };
}

QList<Screen> slovak()
{
    return {
        {"picture menu",
         {},
         words({"Leto", "Jar", "Zima", "Jeseň", "Celý rok", "Čarovná škatuľka", "Maľovanky",
                "Aplikácia", "O nás"}),
         {},
         words({"Pimpoly"})},
        {"season",
         {press("Jar")},
         words({"Späť na obrázkové menu", "Prehrať", "Pozastaviť", "Zastaviť",
                "Opakovať — vypnuté"})},
        {"magic box",
         {press("Čarovná škatuľka")},
         words({"Pridať do playlistu", "Odobrať z playlistu", "Uložiť playlist",
                "Načítať playlist"})},
        {"save dialog",
         {press("Čarovná škatuľka"), choosePoem, press("Pridať do playlistu"),
          press("Uložiť playlist")},
         {},
         saveDialog,
         {},
         Ending::CancelDialog},
        {"colouring book",
         {press("Maľovanky"), press("strana 1")},
         words({"Tlač", "strana 1", "strana 2-3", "strana 4"})},
        {"about box",
         {press("O nás")},
         words({"Vydavateľstvo Kapradina", "Art editorka", "Program k PC aplikácii",
                "Programátorská dielňa Cvrček", "Ok"}),
         {},
         words({"O nás"})},
        {"error box",
         {},
         words({"priečinok knihy „/nonexistent/KNIHA“ neexistuje."}),
         {{"QPlatformTheme", "OK"}},
         words({"Pimpoly"}),
         Ending::ReturnEnds,
         missingBook},
    };
}

// An accessible name as Qt gives it for a text with a shortcut: "&Save" is read "Save".
QString withoutShortcut(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QtText)
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Language)

class TestScreenReader : public QObject
{
    Q_OBJECT

    std::unique_ptr<QProcess> program;
    QTemporaryDir home;
    QString application; // the program's name on the accessibility bus

    QDBusMessage call(const QString &bus, const QString &path, const char *interface,
                      const char *method, const QVariantList &arguments = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(bus, path, QLatin1String(interface),
                                                        QLatin1String(method));
        m.setArguments(arguments);
        return buses->a11y.call(m, QDBus::Block, 5000);
    }
    static bool ok(const QDBusMessage &reply) { return reply.type() == QDBusMessage::ReplyMessage; }

    // A property, read by Get as a screen reader reads it. (Qt's bridge of this version ends
    // the program on GetAll.)
    QVariant property(const QString &bus, const QString &path, const char *interface,
                      const char *name)
    {
        const QDBusMessage r = call(bus, path, "org.freedesktop.DBus.Properties", "Get",
                                    {QLatin1String(interface), QLatin1String(name)});
        return ok(r) ? qvariant_cast<QDBusVariant>(r.arguments().value(0)).variant() : QVariant();
    }

    QList<QPair<QString, QString>> children(const QString &bus, const QString &path)
    {
        QList<QPair<QString, QString>> out;
        const QDBusMessage r = call(bus, path, accessible, "GetChildren");
        if (!ok(r))
            return out;
        const QDBusArgument list = r.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString childBus;
            QDBusObjectPath childPath;
            list.beginStructure();
            list >> childBus >> childPath;
            list.endStructure();
            if (childPath.path() != nullPath)
                out.append({childBus, childPath.path()});
        }
        list.endArray();
        return out;
    }

    bool showing(const QString &bus, const QString &path)
    {
        const QDBusMessage r = call(bus, path, accessible, "GetState");
        if (!ok(r))
            return false;
        const QList<uint> states = qdbus_cast<QList<uint>>(r.arguments().value(0));
        return !states.isEmpty() && (states.first() & (1u << showingState));
    }

    // Every object of the program in sight, window by window, depth first.
    QList<Shown> shownObjects()
    {
        QList<Shown> out;
        QSet<QString> seen;
        const std::function<void(const QString &, const QString &, bool)> walk =
            [&](const QString &bus, const QString &path, bool window) {
                if (seen.contains(path) || !showing(bus, path))
                    return;
                seen.insert(path);
                const QDBusMessage role = call(bus, path, accessible, "GetRoleName");
                out.append({bus, path, property(bus, path, accessible, "Name").toString(),
                            role.arguments().value(0).toString(), window});
                for (const auto &[childBus, childPath] : children(bus, path))
                    walk(childBus, childPath, false);
            };
        for (const auto &[bus, path] : children(application, rootPath))
            walk(bus, path, true);
        return out;
    }

    static QStringList namesOf(const QList<Shown> &shown, bool windowsOnly = false)
    {
        QStringList out;
        for (const Shown &s : shown)
            if (!s.name.isEmpty() && (s.window || !windowsOnly))
                out << s.name;
        return out;
    }

    // The program's name on the accessibility bus, once it has registered there.
    QString findApplication()
    {
        QString found;
        (void)QTest::qWaitFor(
            [&] {
                for (const auto &[bus, path] : children(registry, rootPath)) {
                    const QDBusMessage pid =
                        call(QStringLiteral("org.freedesktop.DBus"),
                             QStringLiteral("/org/freedesktop/DBus"), "org.freedesktop.DBus",
                             "GetConnectionUnixProcessID", {bus});
                    if (ok(pid) && pid.arguments().value(0).toLongLong() == program->processId())
                        found = bus;
                }
                return !found.isEmpty() || program->state() != QProcess::Running;
            },
            startTime);
        return found;
    }

    QString said() const
    {
        return QString::fromLocal8Bit(program->readAllStandardError()).trimmed();
    }

    // Waits until every name is in sight; returns those that are not, and what is.
    QString missing(const QStringList &names, const QStringList &windows, int timeout)
    {
        QString account;
        (void)QTest::qWaitFor(
            [&] {
                const QList<Shown> shown = shownObjects();
                QStringList lacking;
                for (const QString &n : names)
                    if (!namesOf(shown).contains(n))
                        lacking << n;
                for (const QString &w : windows)
                    if (!namesOf(shown, true).contains(w))
                        lacking << QStringLiteral("window ") + w;
                account = lacking.isEmpty() ? QString()
                                            : QStringLiteral("not in sight: „%1“; in sight: „%2“")
                                                  .arg(lacking.join(QStringLiteral("“, „")),
                                                       namesOf(shown).join(QStringLiteral("“, „")));
                return lacking.isEmpty() || program->state() != QProcess::Running;
            },
            timeout);
        if (program->state() != QProcess::Running)
            return QStringLiteral("the program ended with %1: %2")
                .arg(program->exitCode())
                .arg(said());
        return account;
    }

    // The index of the press action of an object, or -1.
    int pressAction(const Shown &s)
    {
        const int count = property(s.bus, s.path, action, "NActions").toInt();
        for (int i = 0; i < count; ++i) {
            const QDBusMessage r = call(s.bus, s.path, action, "GetName", {i});
            if (ok(r) && r.arguments().value(0).toString().compare(QLatin1String("press"),
                                                                   Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    // Presses the button named `name` in sight, by its press action; false with the reason in
    // `why` when there is none.
    bool pressButton(const QString &name, QString *why)
    {
        Shown button;
        int index = -1;
        QStringList inSight;
        (void)QTest::qWaitFor(
            [&] {
                const QList<Shown> shown = shownObjects();
                inSight = namesOf(shown);
                for (const Shown &s : shown)
                    if (s.name == name && (index = pressAction(s)) >= 0) {
                        button = s;
                        return true;
                    }
                return program->state() != QProcess::Running;
            },
            screenTime);
        if (index < 0) {
            *why = QStringLiteral("no button „%1“ to press; in sight: „%2“")
                       .arg(name, inSight.join(QStringLiteral("“, „")));
            return false;
        }
        const QDBusMessage r = call(button.bus, button.path, action, "DoAction", {index});
        if (!ok(r) || !r.arguments().value(0).toBool()) {
            *why = QStringLiteral("„%1“ refused its press: %2").arg(name, r.errorMessage());
            return false;
        }
        return true;
    }

    // Selects the first row of the first list in sight that has rows.
    bool choosePoemInList(QString *why)
    {
        Shown list;
        (void)QTest::qWaitFor(
            [&] {
                for (const Shown &s : shownObjects())
                    if (s.role == QLatin1String("list") &&
                        property(s.bus, s.path, accessible, "ChildCount").toInt() > 0) {
                        list = s;
                        return true;
                    }
                return false;
            },
            screenTime);
        if (list.path.isEmpty()) {
            *why = QStringLiteral("no list with poems in sight");
            return false;
        }
        const QDBusMessage r =
            call(list.bus, list.path, "org.a11y.atspi.Table", "AddRowSelection", {0});
        if (!ok(r) || !r.arguments().value(0).toBool()) {
            *why = QStringLiteral("the list refused the choice: ") + r.errorMessage();
            return false;
        }
        return true;
    }

    // Runs xdotool, as the user's hands; its output's lines.
    static QStringList xdotool(const QStringList &arguments)
    {
        ProcessSetup setup;
        setup.timeout = 15000;
        return runProcess(QStringLiteral("xdotool"), arguments, setup).outLines();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!session->installed)
            QSKIP(qPrintable(session->why));
        QVERIFY2(session->why.isEmpty(), qPrintable(session->why));
        if (!buses->installed)
            QSKIP(qPrintable(buses->why));
        QVERIFY2(buses->why.isEmpty(), qPrintable(buses->why));
        QVERIFY2(QFileInfo::exists(sampleBook() + QStringLiteral("/MP3/list.txt")),
                 "the sample book is missing");
        QVERIFY(home.isValid());
    }
    void cleanup()
    {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
        program.reset();
    }

    // Each language setting on each screen. LANG is C.UTF-8 throughout, so that only the setting
    // of the row chooses the language.
    void namesInSight_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("language"); // LANGUAGE; null for none
        QTest::addColumn<Language>("expected");   // the language the program speaks
        QTest::addColumn<QString>("book");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QtText>>("qt");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<Ending>("ending");
        struct Setting
        {
            const char *name;
            QStringList arguments;
            QByteArray language;
            Language expected;
        };
        const QList<Setting> settings = {
            {"LANGUAGE=cs_CZ", {}, "cs_CZ", Language::Czech},
            {"LANGUAGE=sk", {}, "sk", Language::Slovak},
            {"--language sk",
             {QStringLiteral("--language"), QStringLiteral("sk")},
             {},
             Language::Slovak},
            {"--language cs, LANGUAGE=sk",
             {QStringLiteral("--language"), QStringLiteral("cs")},
             "sk",
             Language::Czech},
        };
        for (const Setting &setting : settings)
            for (const Screen &screen : setting.expected == Language::Slovak ? slovak() : czech())
                QTest::addRow("%s: %s", setting.name, screen.name)
                    << setting.arguments << setting.language << setting.expected
                    << (screen.book.isEmpty() ? sampleBook() : screen.book) << screen.steps
                    << screen.names << screen.qt << screen.windows << screen.ending;
    }
    void namesInSight()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, language);
        QFETCH(Language, expected);
        QFETCH(QString, book);
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, names);
        QFETCH(QList<QtText>, qt);
        QFETCH(QStringList, windows);
        QFETCH(Ending, ending);

        // Qt's words as the program gets them (Qt's translation and what the program adds to
        // it); Qt shows its own words where neither has any.
        const Translations words(expected, Translations::QtTexts::Included);
        QVERIFY(words.complete());
        const auto qtWords = [](const QtText &t) {
            return withoutShortcut(QCoreApplication::translate(t.context, t.source));
        };
        for (const QtText &t : qt)
            names << qtWords(t);

        // Started as from the desktop: no terminal, a home and a session of the test's own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_QPA_PLATFORMTHEME",
                                 "XDG_CURRENT_DESKTOP", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "AT_SPI_BUS_ADDRESS", "QT_SCALE_FACTOR"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        if (!language.isNull())
            environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), buses->runtime.path());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), buses->sessionAddress);
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(QStringLiteral(PIMPOLY_EXECUTABLE), arguments + QStringList{book});
        QVERIFY(program->waitForStarted());

        application = findApplication();
        QVERIFY2(!application.isEmpty(),
                 qPrintable(QStringLiteral("not on the accessibility bus: ") + said()));
        QVERIFY2(
            QTest::qWaitFor([&] { return !namesOf(shownObjects(), true).isEmpty(); }, startTime),
            qPrintable(QStringLiteral("no window in sight: ") + said()));
        QString why;
        for (const Step &step : steps)
            QVERIFY2(step.choosePoem ? choosePoemInList(&why) : pressButton(step.press, &why),
                     qPrintable(why));
        why = missing(names, windows, screenTime);
        QVERIFY2(why.isEmpty(), qPrintable(why));

        switch (ending) {
        case Ending::Leave:
            break;
        case Ending::CancelDialog: {
            const QString title = qtWords(saveDialog.first());
            QVERIFY2(pressButton(qtWords({"QPlatformTheme", "Cancel"}), &why), qPrintable(why));
            QVERIFY2(QTest::qWaitFor([&] { return !namesOf(shownObjects()).contains(title); },
                                     screenTime),
                     "the dialog stays open");
            break;
        }
        case Ending::ReturnEnds: {
            const QStringList shown =
                xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(program->processId())});
            QCOMPARE(shown.size(), 1);
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), shown.first()});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            QVERIFY(program->waitForFinished(10000));
            QCOMPARE(program->exitStatus(), QProcess::NormalExit);
            QCOMPARE(program->exitCode(), 2);
            return;
        }
        }
        QVERIFY2(program->state() == QProcess::Running, qPrintable(said()));
    }
};

int main(int argc, char **argv)
{
    XSession x("1366x768x24");
    session = &x;
    QCoreApplication app(argc, argv);
    // The buses belong to the X server's session (DISPLAY).
    std::unique_ptr<AccessibilityBus> b;
    if (x.why.isEmpty())
        b = std::make_unique<AccessibilityBus>();
    buses = b.get();
    TestScreenReader tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_screenreader.moc"
