#include "app/Startup.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/AppVersion.h"
#include "app/EscapedExceptions.h"
#include "app/TForm1.h"
#include "app/TInfoBox.h"

namespace {

// Shows an exception that escapes an event handler in an error box; the
// program goes on with the next event.
class LumiquotApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        return DeliverReportingExceptions(
            [&] { return QApplication::notify(receiver, event); });
    }
};

const char* g_programName = "lumiquot";

// Without a display Qt would abort with a core dump; say so in one line instead.
bool DisplayMissing() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void NoDisplay() {
    std::fprintf(stderr,
                 "%s: cannot open a window: no display found; run it on a desktop, or "
                 "without one as: xvfb-run -a %s\n",
                 g_programName, g_programName);
}

QtMessageHandler g_previousHandler = nullptr;
bool g_startingPlatform = false;

// A display that cannot be reached ends in a fatal message from the platform
// plugin; turn that into a clear line and a plain exit status.
void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (type == QtFatalMsg && g_startingPlatform) {
        std::fprintf(stderr, "%s: cannot open a window: %s\n", g_programName,
                     qPrintable(msg.section(QLatin1Char('\n'), 0, 0)));
        std::_Exit(1);
    }
    if (g_previousHandler) g_previousHandler(type, context, msg);
}

}  // namespace

int RunLumiquot(int argc, char** argv, const char* programName, MainWindowFactory makeMainWindow,
                InfoBoxSetup setupInfoBox) {
    g_programName = programName;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", programName, LUMIQUOT_VERSION_STRING);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf(
                "Usage: %s [--version] [--help]\n"
                "Draws space-time diagrams of Bondi's k-calculus.\n"
                "Without arguments it opens its window.\n",
                programName);
            return 0;
        }
    }
    if (DisplayMissing()) {
        NoDisplay();
        return 1;
    }
    g_previousHandler = qInstallMessageHandler(MessageHandler);

    g_startingPlatform = true;
    LumiquotApplication app(argc, argv);
    g_startingPlatform = false;
    QApplication::setApplicationName(QStringLiteral(LUMIQUOT_APP_TITLE));
    QApplication::setOrganizationName(QStringLiteral(LUMIQUOT_COMPANY));
    QApplication::setApplicationVersion(QStringLiteral(LUMIQUOT_VERSION_STRING));
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIQUOT_APP_TITLE));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumiquot.xpm")));

    // The main window first, then the About box, hidden; both freed on return.
    std::unique_ptr<TForm1> form1(makeMainWindow());
    auto infoBox = std::make_unique<TInfoBox>();
    if (setupInfoBox) setupInfoBox(*infoBox);
    form1->setInfoBox(infoBox.get());
    form1->show();
    const int status = QApplication::exec();
    form1.reset();
    infoBox.reset();
    return status;
}
