#include "app/figures/TPraesentation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/figures/FigureView.h"
#include "platform/PaintBox.h"
#include "platform/WindowPlacement.h"
#include "ui_Praesentation.h"

namespace {

// The picture is a graphic for assistive technology, as the diagram is.
QAccessibleInterface* ViewFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TFigureView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

TPraesentation::TPraesentation(TPaintBox* box, QWidget* owner)
    : QWidget(owner, Qt::Window), ui_(std::make_unique<Ui::TPraesentation>()), box_(box) {
    static const bool installed = [] {
        QAccessible::installFactory(&ViewFactory);
        return true;
    }();
    (void)installed;
    ui_->setupUi(this);
    ui_->Bild->setCanvas(&box->Canvas());
    ui_->Bild->setLineWidth(ui_->LinienbreiteBox->currentIndex() + 1);
    ui_->Bild->setSmooth(ui_->GlattCheck->isChecked());
    // Every change of the picture (each drawing button's drawing) shows here,
    // and its description follows the diagram's once that is written.
    connect(box, &TPaintBox::PictureChanged, ui_->Bild, qOverload<>(&QWidget::update));
    connect(box, &TPaintBox::PictureChanged, this, &TPraesentation::followDescription,
            Qt::QueuedConnection);
    followDescription();
    connect(ui_->LinienbreiteBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { ui_->Bild->setLineWidth(index + 1); });
    connect(ui_->GlattCheck, &QCheckBox::toggled, ui_->Bild, &TFigureView::setSmooth);
    connect(ui_->VollbildBtn, &QPushButton::clicked, this, &TPraesentation::toggleFullScreen);

    auto* fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("Vollbild1"));
    fullScreen->setShortcut(Qt::Key_F11);
    connect(fullScreen, &QAction::triggered, this, &TPraesentation::toggleFullScreen);
    addAction(fullScreen);
    // Escape leaves full screen, and else closes the window, as Ctrl+W does.
    auto* leave = new QAction(this);
    leave->setObjectName(QStringLiteral("VollbildVerlassen1"));
    leave->setShortcut(Qt::Key_Escape);
    connect(leave, &QAction::triggered, this, [this] {
        if (isFullScreen())
            leaveFullScreen();
        else
            close();
    });
    addAction(leave);
    auto* closing = new QAction(this);
    closing->setObjectName(QStringLiteral("Schliessen1"));
    closing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
}

TPraesentation::~TPraesentation() = default;

void TPraesentation::followDescription() {
    if (box_) ui_->Bild->setAccessibleDescription(box_->accessibleDescription());
}

void TPraesentation::toggleFullScreen() {
    if (isFullScreen()) {
        leaveFullScreen();
    } else {
        normalGeometry_ = geometry();
        showFullScreen();
    }
}

void TPraesentation::leaveFullScreen() {
    if (!isFullScreen()) return;
    showNormal();
    // Inside the screen once the window manager has framed it again (it may
    // give it back reaching below the screen).
    for (const int ms : {300, 800, 1500})
        QTimer::singleShot(ms, this, [this] {
            // Back to where it was before (the window manager may keep the
            // full screen's size or give another place), then inside the screen.
            if (!isFullScreen() && normalGeometry_.isValid() && geometry() != normalGeometry_)
                setGeometry(normalGeometry_);
            fitOnScreen();
        });
}

void TPraesentation::fitOnScreen() {
    if (isFullScreen() || !isVisible() || !screen()) return;
    const QRect area = screen()->availableGeometry();
    const QRect inner = geometry();
    // The frame as the window manager draws it; read too early it is the
    // window itself, and then the main window's decoration stands in for it.
    QRect frame = frameGeometry();
    if (frame == inner && parentWidget()) {
        const QWidget* main = parentWidget()->window();
        const QRect mf = main->frameGeometry(), mg = main->geometry();
        frame = QRect(inner.topLeft() - (mg.topLeft() - mf.topLeft()),
                      inner.size() + (mf.size() - mg.size()));
    }
    const QSize decoration = frame.size() - inner.size();
    const QRect fitted = FitFrame(frame, area, true);
    if (fitted == frame) return;
    resize(fitted.size() - decoration);
    move(fitted.topLeft());
}

void TPraesentation::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // Full screen shows the picture alone; the keyboard stays on a
        // control that shows: the picture, and back on the button after it.
        const bool full = isFullScreen();
        ui_->Werkzeuge->setVisible(!full);
        if (full)
            ui_->Bild->setFocus(Qt::OtherFocusReason);
        else if (ui_->Bild->hasFocus() || !focusWidget())
            ui_->VollbildBtn->setFocus(Qt::OtherFocusReason);
    }
    QWidget::changeEvent(event);
}
