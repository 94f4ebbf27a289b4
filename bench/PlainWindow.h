#pragma once
// The start-up baseline: a plain-Qt copy of a window, with the same kinds and
// number of widgets, geometry, fonts, palettes, texts and menus, built in code.
//
// Describe() reads a finished window once (outside the timing); Build() then
// makes the copy the plain way, one `new` and a few setters per widget, with
// stock Qt classes only. Our diagram control becomes a plain widget that
// retains a QImage of its size and paints it.
#include <QAction>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/PaintBox.h"

namespace bench {

// A widget that retains an image of its size and paints it.
class PlainImageView : public QWidget {
  public:
    explicit PlainImageView(QWidget* parent, QSize size)
        : QWidget(parent), image_(size, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_.fill(Qt::white);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), image_);
    }

  private:
    QImage image_;
};

// One menu entry: an action, a separator or a submenu.
struct PlainMenuEntry {
    QString text;
    QKeySequence shortcut;
    bool separator = false;
    std::vector<PlainMenuEntry> submenu;
    bool isMenu = false;
};

// One widget of the copy and the widgets inside it.
struct PlainWidget {
    enum class Kind {
        Widget,
        Frame,
        Label,
        LineEdit,
        PushButton,
        ScrollBar,
        TabWidget,
        ScrollArea,
        Image
    };
    Kind kind = Kind::Widget;
    QRect geometry;
    std::optional<QFont> font;
    std::optional<QPalette> palette;
    bool autoFill = false;
    bool hidden = false;
    QString text;
    QString pixmapFile;  // a label's picture, read from its file as the stored layout does
    QIcon icon;
    Qt::Alignment alignment;
    bool flag = false;  // label: word wrap; line edit: read-only; scroll area: resizable
    bool frame = true;
    QFrame::Shape shape = QFrame::NoFrame;
    QFrame::Shadow shadow = QFrame::Plain;
    int lineWidth = 1;
    Qt::Orientation orientation = Qt::Horizontal;
    int minimum = 0, maximum = 0, value = 0, singleStep = 1, pageStep = 1;
    Qt::FocusPolicy focus = Qt::NoFocus;
    QSize minimumSize, maximumSize;
    std::vector<PlainWidget> children;  // a tab widget's pages, with their tab texts
    std::vector<QString> tabTexts;
};

// A window: its widgets and, for a main window, its menus.
struct PlainWindow {
    bool mainWindow = false;
    QString title;
    QSize size;
    std::optional<QFont> font;
    std::optional<QPalette> palette;
    QString iconFile;     // read from the file, as the stored layout does
    PlainWidget central;  // a main window's central widget; a dialog's widgets
    std::vector<PlainMenuEntry> menus;
};

namespace plain_detail {

inline void Common(PlainWidget& d, const QWidget* w) {
    d.geometry = w->geometry();
    if (w->testAttribute(Qt::WA_SetFont)) d.font = w->font();
    if (w->testAttribute(Qt::WA_SetPalette)) d.palette = w->palette();
    d.autoFill = w->autoFillBackground();
    d.hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
    d.focus = w->focusPolicy();
    d.minimumSize = w->minimumSize();
    d.maximumSize = w->maximumSize();
}

inline PlainWidget Describe(const QWidget* w, const QString& pictureFile);

inline void DescribeChildren(PlainWidget& d, const QWidget* w, const QString& pictureFile) {
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || c->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QMenuBar*>(c) || qobject_cast<QMenu*>(c))
            continue;
        d.children.push_back(Describe(c, pictureFile));
    }
}

inline PlainWidget Describe(const QWidget* w, const QString& pictureFile) {
    PlainWidget d;
    Common(d, w);
    if (qobject_cast<const TPaintBox*>(w)) {
        d.kind = PlainWidget::Kind::Image;
        return d;
    }
    if (auto* t = qobject_cast<const QTabWidget*>(w)) {
        d.kind = PlainWidget::Kind::TabWidget;
        for (int i = 0; i < t->count(); ++i) {
            d.children.push_back(Describe(t->widget(i), pictureFile));
            d.tabTexts.push_back(t->tabText(i));
        }
        d.value = t->currentIndex();
        return d;
    }
    if (auto* a = qobject_cast<const QScrollArea*>(w)) {
        d.kind = PlainWidget::Kind::ScrollArea;
        d.shape = a->frameShape();
        d.flag = a->widgetResizable();
        if (a->widget()) d.children.push_back(Describe(a->widget(), pictureFile));
        return d;
    }
    if (auto* s = qobject_cast<const QScrollBar*>(w)) {
        d.kind = PlainWidget::Kind::ScrollBar;
        d.orientation = s->orientation();
        d.minimum = s->minimum();
        d.maximum = s->maximum();
        d.value = s->value();
        d.singleStep = s->singleStep();
        d.pageStep = s->pageStep();
        return d;
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        d.kind = PlainWidget::Kind::LineEdit;
        d.text = e->text();
        d.alignment = e->alignment();
        d.flag = e->isReadOnly();
        d.frame = e->hasFrame();
        return d;
    }
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        d.kind = PlainWidget::Kind::PushButton;
        d.text = b->text();
        d.icon = b->icon();
        return d;
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        d.kind = PlainWidget::Kind::Label;
        d.text = l->text();
        if (!l->pixmap().isNull()) d.pixmapFile = pictureFile;
        d.alignment = l->alignment();
        d.flag = l->wordWrap();
        return d;
    }
    if (auto* f = qobject_cast<const QFrame*>(w)) {
        d.kind = PlainWidget::Kind::Frame;
        d.shape = f->frameShape();
        d.shadow = f->frameShadow();
        d.lineWidth = f->lineWidth();
    }
    DescribeChildren(d, w, pictureFile);
    return d;
}

inline std::vector<PlainMenuEntry> DescribeMenu(const QList<QAction*>& actions) {
    std::vector<PlainMenuEntry> out;
    for (const QAction* a : actions) {
        PlainMenuEntry e;
        e.text = a->text();
        e.shortcut = a->shortcut();
        e.separator = a->isSeparator();
        if (a->menu()) {
            e.isMenu = true;
            e.submenu = DescribeMenu(a->menu()->actions());
        }
        out.push_back(std::move(e));
    }
    return out;
}

inline void Apply(const PlainWidget& d, QWidget* w) {
    w->setGeometry(d.geometry);
    if (d.font) w->setFont(*d.font);
    if (d.palette) w->setPalette(*d.palette);
    if (d.autoFill) w->setAutoFillBackground(true);
    if (d.minimumSize != QSize(0, 0)) w->setMinimumSize(d.minimumSize);
    if (d.maximumSize != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) w->setMaximumSize(d.maximumSize);
    w->setFocusPolicy(d.focus);
    if (d.hidden) w->hide();
}

inline QWidget* Build(const PlainWidget& d, QWidget* parent) {
    QWidget* w = nullptr;
    switch (d.kind) {
        case PlainWidget::Kind::Image:
            w = new PlainImageView(parent, d.geometry.size());
            break;
        case PlainWidget::Kind::TabWidget: {
            auto* t = new QTabWidget(parent);
            for (std::size_t i = 0; i < d.children.size(); ++i)
                t->addTab(Build(d.children[i], nullptr), d.tabTexts[i]);
            t->setCurrentIndex(d.value);
            Apply(d, t);
            return t;
        }
        case PlainWidget::Kind::ScrollArea: {
            auto* a = new QScrollArea(parent);
            a->setFrameShape(d.shape);
            a->setWidgetResizable(d.flag);
            if (!d.children.empty()) a->setWidget(Build(d.children.front(), nullptr));
            Apply(d, a);
            return a;
        }
        case PlainWidget::Kind::ScrollBar: {
            auto* s = new QScrollBar(d.orientation, parent);
            s->setRange(d.minimum, d.maximum);
            s->setSingleStep(d.singleStep);
            s->setPageStep(d.pageStep);
            s->setValue(d.value);
            w = s;
            break;
        }
        case PlainWidget::Kind::LineEdit: {
            auto* e = new QLineEdit(d.text, parent);
            e->setAlignment(d.alignment);
            e->setReadOnly(d.flag);
            e->setFrame(d.frame);
            w = e;
            break;
        }
        case PlainWidget::Kind::PushButton: {
            auto* b = new QPushButton(d.icon, d.text, parent);
            w = b;
            break;
        }
        case PlainWidget::Kind::Label: {
            auto* l = new QLabel(d.text, parent);
            if (!d.pixmapFile.isEmpty()) l->setPixmap(QPixmap(d.pixmapFile));
            l->setAlignment(d.alignment);
            l->setWordWrap(d.flag);
            w = l;
            break;
        }
        case PlainWidget::Kind::Frame: {
            auto* f = new QFrame(parent);
            f->setFrameShape(d.shape);
            f->setFrameShadow(d.shadow);
            f->setLineWidth(d.lineWidth);
            w = f;
            break;
        }
        case PlainWidget::Kind::Widget:
            w = new QWidget(parent);
            break;
    }
    Apply(d, w);
    for (const PlainWidget& c : d.children) Build(c, w);
    return w;
}

inline void BuildMenu(QMenu* menu, const std::vector<PlainMenuEntry>& entries) {
    for (const PlainMenuEntry& e : entries) {
        if (e.separator)
            menu->addSeparator();
        else if (e.isMenu)
            BuildMenu(menu->addMenu(e.text), e.submenu);
        else
            menu->addAction(e.text)->setShortcut(e.shortcut);
    }
}

}  // namespace plain_detail

// Reads `w` (a QMainWindow or a dialog) as the copy needs it. `pictureFile` is
// the one picture the stored layouts name: the window icon (when `withIcon`)
// and the labels' pictures are read from it by the copy.
inline PlainWindow Describe(const QWidget* w, const QString& pictureFile, bool withIcon) {
    PlainWindow d;
    d.title = w->windowTitle();
    d.size = w->size();
    if (w->testAttribute(Qt::WA_SetFont)) d.font = w->font();
    if (w->testAttribute(Qt::WA_SetPalette)) d.palette = w->palette();
    if (withIcon) d.iconFile = pictureFile;
    if (auto* m = qobject_cast<const QMainWindow*>(w)) {
        d.mainWindow = true;
        if (m->centralWidget()) d.central = plain_detail::Describe(m->centralWidget(), pictureFile);
        if (const QMenuBar* bar =
                m->menuWidget() ? qobject_cast<QMenuBar*>(m->menuWidget()) : nullptr)
            d.menus = plain_detail::DescribeMenu(bar->actions());
    } else {
        plain_detail::DescribeChildren(d.central, w, pictureFile);
    }
    return d;
}

// Builds the copy of `d`, not shown.
inline std::unique_ptr<QWidget> Build(const PlainWindow& d) {
    std::unique_ptr<QWidget> w;
    if (d.mainWindow) {
        auto* m = new QMainWindow;
        w.reset(m);
        if (d.font) m->setFont(*d.font);
        if (d.palette) m->setPalette(*d.palette);
        if (!d.central.children.empty() || d.central.geometry.isValid())
            m->setCentralWidget(plain_detail::Build(d.central, nullptr));
        for (const PlainMenuEntry& e : d.menus) {
            if (e.isMenu)
                plain_detail::BuildMenu(m->menuBar()->addMenu(e.text), e.submenu);
            else
                m->menuBar()->addAction(e.text);
        }
    } else {
        w = std::make_unique<QDialog>();
        if (d.font) w->setFont(*d.font);
        if (d.palette) w->setPalette(*d.palette);
        for (const PlainWidget& c : d.central.children) plain_detail::Build(c, w.get());
    }
    w->setWindowTitle(d.title);
    if (!d.iconFile.isEmpty()) w->setWindowIcon(QIcon(d.iconFile));
    w->resize(d.size);
    return w;
}

// The number of widgets of `w` a copy holds (the window itself included).
inline int CountWidgets(const PlainWidget& d) {
    int n = 1;
    for (const PlainWidget& c : d.children) n += CountWidgets(c);
    return n;
}

}  // namespace bench
