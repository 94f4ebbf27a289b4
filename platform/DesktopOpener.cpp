#include "platform/DesktopOpener.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace desktopopener {

QString Program() {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return {};
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

bool Start(const QString& program, const QString& path,
           std::function<void(const QString& path)> failed) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({path});
    // The viewer it starts may outlive this program: give it our own output
    // channels, not pipes that close when we exit.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, path, failed](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || code != 0) && failed) failed(path);
                     });
    // At quit the watch ends: an opener still waiting for its viewer is stopped,
    // the viewer itself, its own process, stays open.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
                     [process] {
                         process->disconnect();
                         if (process->state() != QProcess::NotRunning) {
                             process->kill();
                             process->waitForFinished(1000);
                         }
                     });
    process->start();
    if (!process->waitForStarted(5000)) {
        delete process;
        return false;
    }
    return true;
}

}  // namespace desktopopener
