/*
 * Presents a scroll bar to assistive technology by the values its positions stand for. Reading
 * goes from position to text to number, so the spoken text and the numeric value agree; writing
 * searches the positions for the closest number. A factory registered with Qt creates these
 * interfaces on request.
 */
#include "platform/ScrollBarAccessible.h"

#include <QScrollBar>
#include <cmath>

TScrollBarAccessible::TScrollBarAccessible(QScrollBar* bar, const ScrollBarValues* values)
    : QAccessibleWidget(bar, QAccessible::ScrollBar), values_(values) {}

// The cast holds because the constructor accepts nothing but a QScrollBar as the widget.
QScrollBar* TScrollBarAccessible::bar() const { return static_cast<QScrollBar*>(widget()); }

void* TScrollBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast comes before the conversion to void*, since the value interface is a base class of
    // its own and may lie at another address than this.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TScrollBarAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return values_->ValueTextAt(bar()->value()).trimmed();
    return QAccessibleWidget::text(t);
}

// The number the text shows: the double nearest to that decimal.
double TScrollBarAccessible::ValueAt(int position) const {
    return values_->ValueTextAt(position).trimmed().toDouble();
}

QVariant TScrollBarAccessible::currentValue() const { return ValueAt(bar()->value()); }

QVariant TScrollBarAccessible::minimumValue() const { return ValueAt(bar()->minimum()); }

QVariant TScrollBarAccessible::maximumValue() const { return ValueAt(bar()->maximum()); }

QVariant TScrollBarAccessible::minimumStepSize() const { return values_->ValueStep(); }

// Moves the bar to the position whose value lies nearest, as the user would;
// halfway between two, to the lower one unless the bar stands on either.
void TScrollBarAccessible::setCurrentValue(const QVariant& value) {
    bool ok = false;
    const double wanted = value.toDouble(&ok);
    if (!ok || !std::isfinite(wanted)) return;
    int best = bar()->value();
    double bestDistance = std::fabs(ValueAt(best) - wanted);
    // The whole range is tried because the rule from position to value need not be linear. If the
    // texts are the positions themselves, the bar stands at 3 and 7.4 is wanted, the distance
    // falls from 4.4 to 0.4 at 7, and 8 with 0.6 does not replace it.
    for (int p = bar()->minimum(); p <= bar()->maximum(); ++p) {
        const double d = std::fabs(ValueAt(p) - wanted);
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    bar()->setValue(best);
}

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Returning null leaves the object to other factories and to Qt's own interfaces.
    if (className != QLatin1String("TScrollBar")) return nullptr;
    auto* bar = qobject_cast<QScrollBar*>(object);
    const auto* values = dynamic_cast<const ScrollBarValues*>(object);
    if (bar && values) return new TScrollBarAccessible(bar, values);
    return nullptr;
}

}  // namespace

void InstallScrollBarAccessible() {
    // The static is initialised once, so the factory is registered a single time however many bars
    // are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}
