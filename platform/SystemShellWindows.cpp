#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <QDir>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/SystemShell.h"

namespace systemshell {

// The Windows platform plugin needs no display variable.
bool DisplayMissing() { return false; }

// Qt's offscreen platform sees no fonts on Windows; the Windows platform
// draws into images without a window and with the system's fonts.
const char* WindowlessPlatform() { return "windows"; }

int OpenFile(const QString& absolutePath, const std::function<void(const QString&)>&) {
    const QWindow* window = QGuiApplication::focusWindow();
    const HWND owner = window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
    const std::wstring file = QDir::toNativeSeparators(absolutePath).toStdWString();
    // The shell's answer is final: it has started the viewer or said why not.
    const HINSTANCE result = ShellExecuteW(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOW);
    return static_cast<int>(reinterpret_cast<std::intptr_t>(result));
}

namespace {

bool Leads(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void UseParentConsole() {
    // Output redirected by the caller (to a file or a pipe) already has a
    // handle; only where there is none, borrow the parent's console. Its code
    // page stays as it is: Print writes UTF-16 to a console.
    const bool out = Leads(STD_OUTPUT_HANDLE);
    const bool err = Leads(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    if (!out) {
        SetStdHandle(STD_OUTPUT_HANDLE, console);
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!err) {
        SetStdHandle(STD_ERROR_HANDLE, console);
        std::freopen("CONOUT$", "w", stderr);
    }
}

std::vector<std::string> Arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
    std::vector<std::string> out;
    for (int i = 1; i < count; ++i) out.push_back(QString::fromWCharArray(wide[i]).toStdString());
    LocalFree(wide);
    return out;
}

void Print(std::FILE* stream, const std::string& utf8) {
    std::fflush(stream);
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        const auto* chars = reinterpret_cast<const wchar_t*>(text.utf16());
        DWORD done = 0;
        for (qsizetype at = 0; at < text.size(); at += qsizetype(done)) {
            const DWORD chunk = DWORD(std::min<qsizetype>(text.size() - at, 8192));
            if (!WriteConsoleW(handle, chars + at, chunk, &done, nullptr) || done == 0) break;
        }
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}

}  // namespace systemshell

bool systemshell::PrintingNeedsAPrinter() { return true; }

const char* systemshell::LicenceFolderNote() {
    return "\nDie Lizenztexte liegen im Ordner „Lizenzen“ neben dem Programm.\n";
}
