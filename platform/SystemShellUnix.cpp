#include <QDesktopServices>
#include <QUrl>
#include <algorithm>

#include "platform/DesktopOpener.h"
#include "platform/OpenDocument.h"
#include "platform/SystemShell.h"

namespace systemshell {

bool DisplayMissing() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

const char* WindowlessPlatform() { return "offscreen"; }

int OpenFile(const QString& absolutePath, const std::function<void(const QString&)>& failedLater) {
    // Qt starts xdg-open and forgets it, so a desktop without a PDF viewer fails
    // silently; run it ourselves and watch how it ends.
    if (const QString opener = desktopopener::Program(); !opener.isEmpty())
        return desktopopener::Start(opener, absolutePath, failedLater) ? shellresult::Ok
                                                                       : shellresult::NoAssociation;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath))
               ? shellresult::Ok
               : shellresult::NoAssociation;
}

// A terminal's output reaches the program by itself.
void UseParentConsole() {}

std::vector<std::string> Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

void Print(std::FILE* stream, const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}

}  // namespace systemshell

bool systemshell::PrintingNeedsAPrinter() { return false; }

const char* systemshell::LicenceFolderNote() { return ""; }
