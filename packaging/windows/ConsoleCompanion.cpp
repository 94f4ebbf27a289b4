// The console companion of a Windows program: lumiquotN.com beside
// lumiquotN.exe. Typed as "lumiquotN ..." in cmd or PowerShell, the .com runs
// first (PATHEXT), so a script waits for the program, sees its output in order
// and gets its exit status, which a GUI-subsystem program does not give.
//
// It starts the .exe of the same name in the same folder with the same
// arguments, passes its standard output and error on as they come (to a
// console as UTF-16, so that its code page does not matter; elsewhere the
// program's UTF-8 bytes as they are) and returns the program's exit status.
#include <windows.h>

#include <cwchar>

static HANDLE g_child = nullptr;

// Ctrl+C and closing the console end the program too: it has no console of
// its own to hear them.
static BOOL WINAPI OnConsoleEvent(DWORD event) {
    (void)event;
    if (g_child) TerminateProcess(g_child, 130);
    return TRUE;
}

static void WriteWide(HANDLE out, const wchar_t* text) {
    DWORD mode = 0, done = 0;
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, text, (DWORD)wcslen(text), &done, nullptr);
        return;
    }
    char bytes[2048];
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    if (n > 1) WriteFile(out, bytes, (DWORD)(n - 1), &done, nullptr);
}

struct Relay {
    HANDLE from;  // the read end of the program's pipe
    HANDLE to;    // this process's own standard handle
};

// Passes one of the program's streams on until the program closes it. A UTF-8
// sequence split between two reads waits for its rest.
static DWORD WINAPI RelayStream(LPVOID arg) {
    const Relay* r = static_cast<const Relay*>(arg);
    DWORD mode = 0;
    const BOOL console = r->to && r->to != INVALID_HANDLE_VALUE && GetConsoleMode(r->to, &mode);
    char buffer[4096 + 4];
    wchar_t wide[4096 + 4];
    DWORD kept = 0, got = 0, done = 0;
    while (ReadFile(r->from, buffer + kept, 4096, &got, nullptr) && got > 0) {
        DWORD size = kept + got;
        if (!r->to || r->to == INVALID_HANDLE_VALUE) {
            kept = 0;
            continue;
        }
        if (!console) {
            WriteFile(r->to, buffer, size, &done, nullptr);
            continue;
        }
        // The complete sequences now, an incomplete one at the end later.
        DWORD whole = size, back = 0;
        while (back < 3 && back < size && (buffer[size - 1 - back] & 0xC0) == 0x80) ++back;
        if (back < size) {
            const unsigned char lead = (unsigned char)buffer[size - 1 - back];
            const DWORD need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (need > back + 1) whole = size - 1 - back;
        }
        const int n = MultiByteToWideChar(CP_UTF8, 0, buffer, (int)whole, wide, 4096 + 4);
        if (n > 0) WriteConsoleW(r->to, wide, (DWORD)n, &done, nullptr);
        kept = size - whole;
        memmove(buffer, buffer + whole, kept);
    }
    return 0;
}

// The command line after this program's own name, as the shell gave it.
static const wchar_t* Arguments(const wchar_t* line) {
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    return line;
}

static HANDLE Inheritable(HANDLE h) {
    HANDLE copy = nullptr;
    if (!h || h == INVALID_HANDLE_VALUE) return nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &copy, 0, TRUE,
                         DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

int main(void) {
    wchar_t exe[MAX_PATH + 8];
    const DWORD length = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || length < 4) return 1;
    wcscpy(exe + length - 4, L".exe");

    const wchar_t* rest = Arguments(GetCommandLineW());
    const size_t size = wcslen(exe) + wcslen(rest) + 4;
    wchar_t* line = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, size * sizeof(wchar_t)));
    if (!line) return 1;
    wcscpy(line, L"\"");
    wcscat(line, exe);
    wcscat(line, L"\"");
    wcscat(line, rest);

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0) ||
        !CreatePipe(&errRead, &errWrite, &inherit, 0))
        return 1;
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW start;
    ZeroMemory(&start, sizeof start);
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = Inheritable(GetStdHandle(STD_INPUT_HANDLE));
    start.hStdOutput = outWrite;
    start.hStdError = errWrite;
    PROCESS_INFORMATION child;
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    if (!CreateProcessW(exe, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &child)) {
        wchar_t number[16];
        _ultow(GetLastError(), number, 10);
        wchar_t message[MAX_PATH + 128];
        wcscpy(message, exe);
        wcscat(message, L" kann nicht gestartet werden (Fehler ");
        wcscat(message, number);
        wcscat(message, L").\r\n");
        WriteWide(GetStdHandle(STD_ERROR_HANDLE), message);
        return 1;
    }
    g_child = child.hProcess;
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (start.hStdInput) CloseHandle(start.hStdInput);

    Relay out = {outRead, GetStdHandle(STD_OUTPUT_HANDLE)};
    Relay err = {errRead, GetStdHandle(STD_ERROR_HANDLE)};
    HANDLE threads[2] = {CreateThread(nullptr, 0, RelayStream, &out, 0, nullptr),
                         CreateThread(nullptr, 0, RelayStream, &err, 0, nullptr)};
    WaitForSingleObject(child.hProcess, INFINITE);
    // The streams end when the program has closed them; a program it started
    // that holds them open does not keep the caller waiting long.
    for (HANDLE t : threads)
        if (t) WaitForSingleObject(t, 2000);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    return (int)status;
}
