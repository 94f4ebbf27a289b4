// lumiquot_guide_builder: typesets the guide from its Markdown source into an A4 PDF.
//   lumiquot_guide_builder [--figures DIR]... SOURCE.md OUTPUT.pdf
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>

#include "help/GuideDocument.h"
#include "help/GuidePrinter.h"

namespace {

// Reports on stderr and yields the exit status 1, so main can end with "return Fail(...)" at
// whichever step goes wrong.
int Fail(const QString& why) {
    std::fprintf(stderr, "lumiquot_guide_builder: %s\n", qPrintable(why));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and pictures need a GUI application, a window system does not.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin from the environment, so the variable must be set
    // before it. The font lookup further down needs the application to exist.
    QGuiApplication app(argc, argv);
    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral("Typesets the Lumiquot guide into a PDF file."));
    cl.addHelpOption();
    const QCommandLineOption figures(QStringLiteral("figures"),
                                     QStringLiteral("Folder with the figures (repeatable)."),
                                     QStringLiteral("DIR"));
    cl.addOption(figures);
    cl.addPositionalArgument(QStringLiteral("source"), QStringLiteral("The guide in Markdown."));
    cl.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PDF file to write."));
    // Ends the process itself for --help and for an unknown option; the code below sees only
    // well-formed options.
    cl.process(app);
    const QStringList args = cl.positionalArguments();
    if (args.size() != 2) return Fail(QStringLiteral("expected SOURCE.md OUTPUT.pdf (see --help)"));

    // Without its fonts the guide would be set in whatever the system offers.
    for (const char* family : {"DejaVu Serif", "DejaVu Sans", "DejaVu Sans Mono"})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            return Fail(QStringLiteral("the font '%1' is not installed (Debian: fonts-dejavu-core)")
                            .arg(QString::fromLatin1(family)));

    QFile source(args[0]);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1: %2").arg(args[0], source.errorString()));
    const QString markdown = QString::fromUtf8(source.readAll());
    QStringList folders = cl.values(figures);
    // The source's own folder goes last, behind those named with --figures, so the list has an
    // entry even without that option.
    folders << QFileInfo(args[0]).absolutePath();

    // QSaveFile writes to a temporary file and replaces the target only in commit(). Each early
    // return below therefore leaves an existing PDF as it was.
    QSaveFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("cannot write %1: %2").arg(args[1], out.errorString()));
    // The writer keeps a pointer to the save file and must not outlive it; declared after it, it
    // is destroyed first.
    QPdfWriter writer(&out);
    GuidePrinter printer(writer, 1200);
    GuideDocument guide(&writer, printer.Body());
    QString error;
    if (!guide.Load(markdown, folders, error)) return Fail(args[0] + QStringLiteral(": ") + error);
    // Overfull lines stop the run before a page is printed, and the message quotes them joined by
    // " | ".
    const QStringList overfull = guide.OverfullLines();
    if (!overfull.isEmpty())
        return Fail(QStringLiteral("lines wider than the page: ") +
                    overfull.join(QStringLiteral(" | ")));
    writer.setTitle(guide.Title());
    writer.setCreator(QStringLiteral("lumiquot_guide_builder"));
    if (!printer.Print(guide, error)) return Fail(error);
    // A final flush that writes only part of the PDF would pass commit():
    // flushed and checked first.
    if (!out.flush())
        return Fail(QStringLiteral("cannot write %1 whole, the disk may be full").arg(args[1]));
    if (!out.commit())
        return Fail(QStringLiteral("cannot write %1: %2").arg(args[1], out.errorString()));
    // The page count goes to stdout, apart from the errors on stderr.
    std::printf("%s: %d pages\n", qPrintable(QDir::toNativeSeparators(args[1])), guide.PageCount());
    return 0;
}
