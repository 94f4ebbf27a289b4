#include "platform/StoredLayout.h"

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

}  // namespace

void ApplyStoredLayout(QWidget* root) {
    if (root) Walk(root);
}
