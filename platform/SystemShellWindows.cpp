#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <QDir>
#include <QGuiApplication>
#include <QWindow>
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
    // handle; only where there is none, borrow the parent's console.
    const bool out = Leads(STD_OUTPUT_HANDLE);
    const bool err = Leads(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    SetConsoleOutputCP(CP_UTF8);
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace systemshell
