/*
 * Creates the four lesson views and ties them to the menu's checkable commands. A command's
 * toggled signal switches its view, and for the three views with a tool window a closed window
 * unchecks the command again. For captions, the results are read back from the fields of two of
 * those windows.
 */
#include "app/teaching/TeachingViews.h"

#include <QAction>

#include "app/teaching/AdditionView.h"
#include "app/teaching/FlashTrainView.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TwinView.h"
#include "components/singedit/TSingEdit.h"
#include "ui_AdditionBox.h"
#include "ui_Form1.h"
#include "ui_ZwillingeBox.h"

// View needs a SetOn(bool) slot and a BoxClosed signal.
template <class View>
void TeachingViews::WireToolWindow(QAction* command, View* view) {
    connect(command, &QAction::toggled, view, &View::SetOn);
    // Unchecking emits toggled(false), so a closed window also reaches SetOn(false). If the
    // command is already off, setChecked emits nothing and the chain ends there.
    connect(view, &View::BoxClosed, command, [command] { command->setChecked(false); });
}

TeachingViews::TeachingViews(LessonHost& host, const Ui::TForm1& ui, QObject* parent)
    : QObject(parent),
      radar_(new RadarView(host, this)),
      train_(new FlashTrainView(host, this)),
      twins_(new TwinView(host, this)),
      addition_(new AdditionView(host, this)) {
    WireToolWindow(ui.RadarLichtwege1, radar_);
    WireToolWindow(ui.Zwillinge1, twins_);
    WireToolWindow(ui.Addition1, addition_);
    // Connected in one direction only: this view gets no BoxClosed connection that could uncheck
    // its command.
    connect(ui.Blitzfolge1, &QAction::toggled, train_, &FlashTrainView::SetOn);
}

bool TeachingViews::FlashTrainShown() const { return train_->FlashTrainShown(); }

float TeachingViews::FlashInterval() const { return train_->FlashInterval(); }

QString TeachingViews::ResultsLine(LessonHost::Lesson lesson) const {
    const QString gap = QStringLiteral("   ");
    auto shown = [](const TSingEdit* field) { return field->text().trimmed(); };
    // The box is null until its window is first needed; the lesson then falls through to the empty
    // string at the end.
    if (lesson == LessonHost::Lesson::Zwillinge && twins_->Box()) {
        const Ui::TZwillingeBox& b = *twins_->Box()->ui();
        return QStringLiteral("Zweistein altert um ") + shown(b.ZwillingeZweisteinEdit) +
               QStringLiteral(" s") + gap + QStringLiteral("Einstein altert um ") +
               shown(b.ZwillingeEinsteinEdit) + QStringLiteral(" s") + gap +
               QStringLiteral("Verhältnis: ") + shown(b.ZwillingeVerhaeltnisEdit);
    }
    if (lesson == LessonHost::Lesson::Addition && addition_->Box()) {
        const Ui::TAdditionBox& b = *addition_->Box()->ui();
        return QStringLiteral("u = ") + shown(b.uEdit) + gap + QStringLiteral("w = ") +
               shown(b.wEdit) + gap + QStringLiteral("k\u2083 = ") + shown(b.k3Edit) + gap +
               QStringLiteral("Dreistein empfängt (nach seiner Uhr): ") +
               shown(b.DreisteinEmpfaengtEdit) + QStringLiteral(" s");
    }
    return {};
}
