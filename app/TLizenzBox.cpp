/*
 * Fills the licence dialog from its designer form and composes the notice it shows. The
 * constructor lays out the form, narrows the title bar, labels the button and passes the
 * application's name and version to the static notice method. That method depends on no dialog, so
 * the text can be had without building one.
 */
#include "app/TLizenzBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/SystemShell.h"
#include "ui_LizenzBox.h"

namespace {

// Where the program's source is, as the package metadata names it.
constexpr const char* kSource = "https://github.com/lumiquot/lumiquot";
// The Windows package has the licence texts beside the programs.

}  // namespace

TLizenzBox::TLizenzBox(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TLizenzBox>()) {
    ui_->setupUi(this);
    // setWindowFlags replaces all earlier flags, so Qt::Dialog is named again to keep this a
    // window of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The button in the program's language, whatever translations Qt has.
    if (QPushButton* close = ui_->LizenzKnoepfe->button(QDialogButtonBox::Close)) {
        close->setText(QStringLiteral("&Schließen"));
        close->setDefault(true);
    }
    // With no version set the joined text ends in a blank, which trimmed() takes off below.
    const QString program =
        QApplication::applicationName() + QLatin1Char(' ') + QApplication::applicationVersion();
    ui_->LizenzText->setPlainText(Notice(program.trimmed()));
    ui_->LizenzText->setFocus();
}

// Defined here because the unique_ptr needs the complete Ui::TLizenzBox to delete it, and the
// header only declares that class.
TLizenzBox::~TLizenzBox() = default;

// The four values go in with one arg() call, which replaces all places in a single pass: a "%2"
// inside `program` stays as it is. qVersion() gives the Qt version running, not the one compiled
// against.
QString TLizenzBox::Notice(const QString& program) {
    return QStringLiteral(
               "%1\n"
               "Copyright © 2026 Die Lumiquot-Entwickler\n"
               "\n"
               "Dieses Programm ist freie Software: Sie dürfen es unter den Bedingungen der "
               "GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren "
               "Version, wie sie die Free Software Foundation veröffentlicht, weitergeben "
               "und verändern.\n"
               "\n"
               "Es wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE "
               "GEWÄHRLEISTUNG, sogar ohne die stillschweigende Gewährleistung der "
               "MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten stehen "
               "in der GNU General Public License: https://www.gnu.org/licenses/gpl-3.0.html\n"
               "\n"
               "Der Quelltext des Programms: %2\n"
               "\n"
               "Das Programm verwendet die Qt-Bibliotheken, Version %3, © The Qt Company Ltd. "
               "und andere. Sie stehen unter der GNU Lesser General Public License, Version 3 "
               "(LGPL-3.0): https://www.gnu.org/licenses/lgpl-3.0.html\n"
               "Der Quelltext von Qt: https://download.qt.io/archive/qt/\n"
               "Sie dürfen die Qt-Bibliotheken durch eigene, verträgliche Fassungen "
               "ersetzen.\n%4")
        .arg(program, QString::fromLatin1(kSource), QString::fromLatin1(qVersion()),
             QString::fromUtf8(systemshell::LicenceFolderNote()));
}
