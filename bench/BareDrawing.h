#pragma once
// The drawing buttons' work done with plain Qt, the baseline of the drawing
// benchmarks.
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "logic/text/FixedWidthText.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "ui_Form1.h"

namespace bench {

// A widget that shows a QImage of its size at the device pixel ratio. Erase
// fills the image and asks for a repaint (the blank view is painted by the next
// repaint that covers it, as an erased diagram is); while the image is known to
// be blank, the view paints the background colour alone; otherwise it draws the
// image one image pixel per device pixel, which takes Qt's plain copy.
class BareImageView : public QWidget {
  public:
    BareImageView(QWidget* parent, QRect geometry, qreal dpr) : QWidget(parent), dpr_(dpr) {
        setGeometry(geometry);
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_ = QImage(QSize(int(std::lround(geometry.width() * dpr)),
                              int(std::lround(geometry.height() * dpr))),
                        QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        Erase();
    }
    void Erase() {
        image_.fill(Qt::white);
        blank_ = true;
        update();
    }
    QImage& Draw() {
        blank_ = false;
        return image_;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (blank_) {
            p.fillRect(rect(), Qt::white);
            return;
        }
        // In device pixels, where the view lies on whole ones (the same test
        // and the same placement as the diagram's).
        p.scale(1.0 / dpr_, 1.0 / dpr_);
        const QTransform t = p.deviceTransform();
        if (t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
            t.dy() == std::floor(t.dy())) {
            image_.setDevicePixelRatio(1);  // metadata only: the image is not shared
            p.drawImage(QPoint(0, 0), image_);
            image_.setDevicePixelRatio(dpr_);
            return;
        }
        p.resetTransform();
        p.drawImage(QPointF(0, 0), image_);
    }

  private:
    qreal dpr_;
    bool blank_ = true;
    QImage image_;
};

// The same work in plain Qt, in a window of the main window's size on the same
// screen: a QFrame like the diagram's panel (size, frame, background) holding a
// BareImageView of the diagram's size; a QTabWidget like the main window's
// (geometry, sheets and their titles, the same sheet in front) holding plain
// QLineEdits like the result fields on the sheet that holds them. A click: erase
// the image and repaint what lies inside the frame at once; draw the diagram's
// lines (QPainter,
// cosmetic pens, dotted or solid) and labels (each measured once, as placing it
// needs, and drawn with an opaque background); setText of the result texts
// (changed texts, so that the fields repaint as the main window's do);
// repaint the view.
class BarePanel {
  public:
    BarePanel(const TForm1& form, const std::vector<CanvasOp>& ops, qreal dpr,
              const std::vector<const QLineEdit*>& fields)
        : window_(std::make_unique<QWidget>()) {
        const Ui::TForm1& ui = *form.ui();
        window_->resize(form.size());
        frame_ = new QFrame(window_.get());
        frame_->setGeometry(ui.Panel1->geometry());
        frame_->setFrameShape(ui.Panel1->frameShape());
        frame_->setFrameShadow(ui.Panel1->frameShadow());
        frame_->setLineWidth(ui.Panel1->lineWidth());
        frame_->setMidLineWidth(ui.Panel1->midLineWidth());
        frame_->setPalette(ui.Panel1->palette());
        frame_->setAutoFillBackground(ui.Panel1->autoFillBackground());
        view_ = new BareImageView(frame_, ui.MinKS->geometry(), dpr);
        tabs_ = new QTabWidget(window_.get());
        tabs_->setGeometry(ui.PageControl1->geometry());
        for (int i = 0; i < ui.PageControl1->count(); ++i)
            tabs_->addTab(new QWidget, ui.PageControl1->tabText(i));
        tabs_->setCurrentIndex(ui.PageControl1->currentIndex());
        for (const QLineEdit* like : fields) {
            const int sheet = ui.PageControl1->indexOf(like->parentWidget());
            auto* e = new QLineEdit(tabs_->widget(sheet < 0 ? 0 : sheet));
            e->setGeometry(like->geometry());
            e->setFont(like->font());
            e->setPalette(like->palette());
            e->setFrame(like->hasFrame());
            e->setAlignment(like->alignment());
            e->setReadOnly(like->isReadOnly());
            edits_.push_back(e);
            texts_[0].push_back(like->text());
            texts_[1].push_back(QString::fromLatin1(NumberFieldText(0.0f)));
        }
        for (const CanvasOp& op : ops) {
            if (const auto* l = std::get_if<CanvasLine>(&op)) {
                lines_.push_back(*l);
                order_.push_back(false);
                continue;
            }
            // Where the label is anchored: horizontally centred on its grid
            // line, or vertically (the placement that needs its width or its
            // height).
            const auto& t = std::get<CanvasText>(op);
            const QFontMetrics fm(t.font);
            Label label{t, t.pos.x() > 2, 0};
            label.anchor = label.centred ? t.pos.x() + fm.horizontalAdvance(t.text) / 2
                                         : t.pos.y() + fm.height() / 2;
            labels_.push_back(label);
            order_.push_back(true);
        }
    }
    QWidget* window() const { return window_.get(); }
    int lines() const { return int(lines_.size()); }
    int texts() const { return int(labels_.size()); }
    int fields() const { return int(edits_.size()); }

    void Click() {
        view_->Erase();
        frame_->repaint(frame_->contentsRect());  // the frame itself does not change
        {
            QPainter p(&view_->Draw());
            p.setBackgroundMode(Qt::OpaqueMode);
            std::size_t li = 0, ti = 0;
            for (const bool isText : order_) {
                if (!isText) {
                    const CanvasLine& l = lines_[li++];
                    p.setPen(QPen(ColorToQColor(l.color), 0,
                                  l.style == psSolid ? Qt::SolidLine : Qt::DotLine));
                    p.drawLine(l.from, l.to);
                    continue;
                }
                const Label& label = labels_[ti++];
                const CanvasText& t = label.text;
                const QFontMetrics fm(t.font);
                const QPoint pos =
                    label.centred
                        ? QPoint(label.anchor - fm.horizontalAdvance(t.text) / 2, t.pos.y())
                        : QPoint(t.pos.x(), label.anchor - fm.height() / 2);
                p.setFont(t.font);
                p.setPen(ColorToQColor(t.color));
                p.setBackground(ColorToQColor(t.background));
                p.drawText(pos + QPoint(0, fm.ascent()), t.text);
            }
        }
        const std::vector<QString>& texts = texts_[clicks_++ % 2];
        for (std::size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(texts[i]);
        view_->repaint();
    }

  private:
    struct Label {
        CanvasText text;
        bool centred;
        int anchor;
    };
    std::unique_ptr<QWidget> window_;
    QFrame* frame_ = nullptr;
    BareImageView* view_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::vector<QLineEdit*> edits_;
    // The result texts and the zero texts, written in turns: the fields change
    // at every click and are repainted, as the main window's are (it writes
    // zeros first and the results after them).
    std::vector<QString> texts_[2];
    std::uint64_t clicks_ = 0;
    std::vector<CanvasLine> lines_;
    std::vector<Label> labels_;
    std::vector<bool> order_;  // for each drawing call: a label (or a line)
};

}  // namespace bench
