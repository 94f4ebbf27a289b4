/*
 * Gives the diagram control an accessible interface whose readable text is a string kept as a
 * dynamic property on the widget. SetLongDescription stores that string and each text query reads
 * it afresh, so no second copy can go stale. Qt reaches the interface through Factory, which must
 * be registered before a control is first queried, because Qt caches the interface it gets.
 */
#include "components/Ks/KsAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

constexpr const char* kLongDescription = "lumiquotLongDescription";

// The picture with its long description as a text that cannot be edited or
// selected.
class KsAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit KsAccessible(QWidget* ks) : QAccessibleWidget(ks, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Qt finds the text side only through this cast, and the static_cast moves the pointer to
        // the second base before it becomes a void*.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString Long() const { return LongDescription(widget()); }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString t = Long();
        start = std::clamp(start, 0, int(t.size()));
        // A negative end means the end of the text, and the lower bound start keeps the length
        // from going negative: with 10 characters, (4, 2) gives an empty string and (4, -1) the
        // last six.
        end = std::clamp(end < 0 ? int(t.size()) : end, start, int(t.size()));
        return t.mid(start, end - start);
    }
    using QAccessibleWidget::text;
    int characterCount() const override { return int(Long().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TKoordinatensystem") && object && object->isWidgetType())
        return new KsAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallKsAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void SetLongDescription(QWidget* ks, const QString& text) {
    if (!ks) return;
    ks->setProperty(kLongDescription, text);
}

QString LongDescription(const QWidget* ks) {
    return ks ? ks->property(kLongDescription).toString() : QString();
}
