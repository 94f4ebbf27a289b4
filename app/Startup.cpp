#include "app/Startup.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/AppVersion.h"
#include "app/DesktopId.h"
#include "app/EscapedExceptions.h"
#include "app/TForm1.h"
#include "app/TInfoBox.h"
#include "app/a11y/InfoBoxAccess.h"
#include "app/figures/CommandLineExport.h"
#include "app/figures/Worksheet.h"
#include "logic/commandline/ExportArguments.h"
#include "platform/MenuAccess.h"
#include "platform/QtTranslation.h"
#include "platform/StoredFonts.h"
#include "platform/SystemShell.h"
#include "platform/WholeTextAccess.h"
#include "platform/WindowPlacement.h"

namespace {

// Shows an exception that escapes an event handler in an error box; the
// program goes on with the next event.
class LumiquotApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        return DeliverReportingExceptions([&] { return QApplication::notify(receiver, event); });
    }
};

const char* g_programName = "lumiquot";

// Without a display Qt would abort with a core dump; say so in one line instead.
void NoDisplay() {
    const std::string name = g_programName;
    systemshell::Print(stderr, name +
                                   ": Kein Fenster möglich: keine Anzeige gefunden (DISPLAY und "
                                   "WAYLAND_DISPLAY sind leer); starten Sie es auf einem Desktop "
                                   "oder ohne einen so: xvfb-run -a " +
                                   name + "\n");
}

// Why the window system could not be reached, in German; the platform's own
// message is English.
std::string DisplayUnreachable() {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!display.isEmpty())
        return "die Anzeige DISPLAY=" + display.toStdString() + " ist nicht erreichbar";
    if (!wayland.isEmpty())
        return "die Anzeige WAYLAND_DISPLAY=" + wayland.toStdString() + " ist nicht erreichbar";
    return "die Anzeige ist nicht erreichbar";
}

QtMessageHandler g_previousHandler = nullptr;
bool g_startingPlatform = false;
bool g_exporting = false;

// Messages of the platform plugin while it starts, held back until it is known
// whether it started.
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
QList<HeldMessage> g_held;

// A display that cannot be reached makes the platform plugin warn and then end
// the program with a fatal message; say it in one clear line instead, with a
// plain exit status and no core dump.
void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (g_startingPlatform) {
        if (type == QtFatalMsg) {
            // The plugin's complaints are English; the line names the display.
            systemshell::Print(stderr, std::string(g_programName) + ": Kein Fenster möglich: " +
                                           DisplayUnreachable() + ".\n");
            std::_Exit(1);
        }
        g_held.push_back({type, QString::fromUtf8(context.category), msg});
        return;
    }
    // Without a window the offscreen platform's note on a missing runtime
    // folder says nothing to the user of --export.
    if (g_exporting && msg.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previousHandler) g_previousHandler(type, context, msg);
}

// The platform started: pass on what it said meanwhile.
void ReleaseHeldMessages() {
    g_startingPlatform = false;
    for (const HeldMessage& m : std::as_const(g_held)) {
        const QByteArray category = m.category.toUtf8();
        QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        MessageHandler(m.type, context, m.text);
    }
    g_held.clear();
}

}  // namespace

int RunLumiquot(int argc, char** argv, ProgramIdentity program, MainWindowFactory makeMainWindow,
                InfoBoxSetup setupInfoBox) {
    const char* programName = program.name;
    g_programName = programName;
    const CommandLine command = ParseCommandLine(systemshell::Arguments(argc, argv));
    // A program without a console of its own answers in the one it was started from.
    if (command.action != CommandLine::Action::Run) systemshell::UseParentConsole();
    switch (command.action) {
        case CommandLine::Action::Version:
            systemshell::Print(stdout, std::string(programName) + " " + program.version + "\n");
            return 0;
        case CommandLine::Action::Help:
            systemshell::Print(stdout, HelpText(programName));
            return 0;
        case CommandLine::Action::Error:
            systemshell::Print(stderr, std::string(programName) + ": " + command.error + "\n");
            return 2;
        case CommandLine::Action::Export:
        case CommandLine::Action::Worksheet:
            // A figure needs no display: a platform without windows unless one is named.
            if (!command.platformGiven)
                qputenv("QT_QPA_PLATFORM", systemshell::WindowlessPlatform());
            break;
        case CommandLine::Action::Run:
            break;
    }
    const bool exporting = command.action == CommandLine::Action::Export ||
                           command.action == CommandLine::Action::Worksheet;
    g_exporting = exporting;
    if (!exporting && systemshell::DisplayMissing()) {
        NoDisplay();
        return 1;
    }
    g_previousHandler = qInstallMessageHandler(MessageHandler);

    g_startingPlatform = true;
    LumiquotApplication app(argc, argv);
    ReleaseHeldMessages();
    QApplication::setApplicationName(QStringLiteral(LUMIQUOT_APP_TITLE));
    QApplication::setOrganizationName(QStringLiteral(LUMIQUOT_COMPANY));
    QApplication::setApplicationVersion(QString::fromLatin1(program.version));
    // The desktop matches the window to its entry by this name; installed, the
    // windows show the theme's icon, otherwise the built-in picture.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIQUOT_DESKTOP_ID_PREFIX) +
                                        QLatin1String(programName));
    const bool themeIcon = QIcon::hasThemeIcon(QStringLiteral(LUMIQUOT_THEME_ICON));
    QApplication::setWindowIcon(themeIcon ? QIcon::fromTheme(QStringLiteral(LUMIQUOT_THEME_ICON))
                                          : QIcon(QStringLiteral(":/lumiquot.xpm")));
    // Families of the same widths where the stored ones are missing, for the
    // windows and the figures alike.
    SubstituteStoredFonts();
    KeepWindowsOnScreen(&app);
    // What screen readers get from fields and lists, before any window is built.
    InstallWholeTextAccess();
    ReportMenuFocus(&app);
    // Qt's dialogs and the names of keys in German, as the rest of the window.
    if (!exporting) InstallQtGermanTranslation(&app, QtTranslationFolders());

    // The main window first, then the About box, hidden; both freed on return.
    std::unique_ptr<TForm1> form1(makeMainWindow());
    if (command.action == CommandLine::Action::Worksheet)
        return WriteWorksheet(*form1, command.worksheet, programName);
    if (exporting) return ExportFigure(*form1, command.request, programName);
    if (themeIcon) form1->setWindowIcon(QApplication::windowIcon());
    auto infoBox = std::make_unique<TInfoBox>();
    if (setupInfoBox) setupInfoBox(*infoBox);
    DescribeInfoBox(infoBox.get());
    form1->setInfoBox(infoBox.get());
    form1->show();
    const int status = QApplication::exec();
    form1.reset();
    infoBox.reset();
    return status;
}
