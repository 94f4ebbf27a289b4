#include "platform/StoredLayout.h"

#include <QLabel>
#include <QVariant>

namespace {

void ApplyFontPixelSize(QWidget* w) {
    const QVariant v = w->property("fontPixelSize");
    if (v.typeId() != QMetaType::Int) return;
    const int n = v.toInt();
    if (n <= 0) return;
    QFont f = w->font();
    f.setPixelSize(n);
    w->setFont(f);
}

// Pre-order walk: a widget before the widgets inside it.
void Walk(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o)) ApplyFontPixelSize(w);
    const QObjectList children = o->children();
    for (QObject* child : children) Walk(child);
}

// A label without word wrap sizes itself to its text (its stored width is only
// what the text measured where the layout was made); a word-wrapped label keeps
// its width and breaks its text inside it.
void AutoSizeLabels(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->wordWrap() || !label->pixmap().isNull()) continue;
        label->resize(label->sizeHint().width(), label->height());
    }
}

}  // namespace

void ApplyStoredLayout(QWidget* root) {
    if (!root) return;
    Walk(root);
    AutoSizeLabels(root);
}
