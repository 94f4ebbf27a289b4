// lumiquot_soak: random user events against the real main window, offscreen.
//
//   lumiquot_soak [--horizontal] [--events N] [--warmup N] [--seed S]
//
// Exit status 0 when no rule was broken and memory stayed flat.
#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/soak/Soak.h"

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform reports every resize of a window with a size limit;
// that line would be printed at every resize of the run.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (msg == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    g_defaultHandler(type, context, msg);
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--horizontal") {
            options.horizontal = true;
        } else if (arg == "--events" && hasValue) {
            options.events = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--warmup" && hasValue) {
            options.warmup = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && hasValue) {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: %s [--horizontal] [--events N] [--warmup N] [--seed S]\n",
                         argv[0]);
            return 2;
        }
    }
    // Large blocks (window images, resized at every resize) always straight from
    // and back to the system. glibc would otherwise raise this threshold after
    // the first free and serve later images from the heap, whose fragments keep
    // the peak growing without anything being leaked.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A desktop theme would change the fonts the layouts ask for.
    qunsetenv("XDG_CURRENT_DESKTOP");
    g_defaultHandler = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);

    std::uint64_t faults = 0;
    {
        Soak soak(options);
        faults = soak.Run();
    }
    std::printf("%llu faults\n", static_cast<unsigned long long>(faults));
    return faults == 0 ? 0 : 1;
}
