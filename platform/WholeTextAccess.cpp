/*
 * Replaces what Qt tells assistive technology about one-line fields and lists that cannot be typed
 * into. A factory makes an interface of its own for each such widget; both kinds draw their text
 * answers from one shared base, which asks the widget for its current text at every question.
 * Separately, an update handler sees each accessibility event before delivery, drops two kinds for
 * empty fields and hands the rest to the handler installed before it or, if there was none, to Qt.
 * Installing sets up both parts, once.
 */
#include "platform/WholeTextAccess.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "platform/Announcer.h"

namespace {

// A text interface over one line of plain text that answers every question
// about a line, a paragraph or a sentence with the whole line.
class WholeLine : public QAccessibleTextInterface {
  public:
    // The one source of all text answers; nothing is cached, so offsets are checked against the
    // text as it is now.
    virtual QString Line() const = 0;

    int characterCount() const override { return int(Line().size()); }
    // A negative `end` means the end of the line, and offsets out of range are pulled in: for
    // "1,49", 2 to 9 gives "49". An `end` before `start` gives an empty text.
    QString text(int start, int end) const override {
        const QString t = Line();
        start = std::clamp(start, 0, int(t.size()));
        end = end < 0 ? int(t.size()) : std::clamp(end, start, int(t.size()));
        return t.mid(start, end - start);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        const QString t = Line();
        const int n = int(t.size());
        offset = std::clamp(offset, 0, n);
        *start = 0;
        *end = n;
        if (type == QAccessible::CharBoundary) {
            // No character stands at the end of the line, where a caret may well be: an empty
            // range there.
            if (offset >= n) {
                *start = *end = n;
                return {};
            }
            *start = offset;
            *end = offset + 1;
        } else if (type == QAccessible::WordBoundary) {
            // Back to the start of the word, then on over the word and the spaces behind it, so
            // that the next word starts where this one ends. In "ab cd" offset 1 gives 0 to 3, "ab
            // ".
            int a = offset, b = offset;
            while (a > 0 && !t[a - 1].isSpace()) --a;
            while (b < n && !t[b].isSpace()) ++b;
            while (b < n && t[b].isSpace()) ++b;
            *start = a;
            *end = b;
        }
        return t.mid(*start, *end - *start);
    }
    // Only single characters have something before them. For lines, and for words too, the answer
    // is the empty range at 0.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (type == QAccessible::CharBoundary && offset > 0)
            return textAtOffset(offset - 1, type, start, end);
        *start = *end = 0;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        const int n = characterCount();
        // The last character has no successor: with four characters, offset 3 gives the empty
        // range at 4.
        if (type == QAccessible::CharBoundary && offset + 1 < n)
            return textAtOffset(offset + 1, type, start, end);
        *start = *end = n;
        return {};
    }
    // No attributes, the same over the whole line: one piece to read.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    void scrollToSubstring(int, int) override {}
};

// The widget base supplies role, name and states, WholeLine the text; caret and selection calls go
// straight to the field, which keeps the only state.
class LineEditAccessible : public QAccessibleWidget, public WholeLine {
  public:
    explicit LineEditAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    QString Line() const override { return field()->text(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return field()->text();
        QString s = QAccessibleWidget::text(t);
        // A field without a name of its own is named by its placeholder.
        if (t == QAccessible::Name && s.isEmpty()) s = field()->placeholderText();
        return s;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = field()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The result travels as void*, so it must be converted to the asked-for base first: with
        // two bases that part lies at another address than the object itself.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A field has at most one selection, number 0; any other number gets the empty range 0 to
        // 0.
        if (index != 0 || !field()->hasSelectedText()) return;
        *start = field()->selectionStart();
        *end = *start + int(field()->selectedText().size());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    // The field wants a length, not an end: 2 to 5 becomes start 2, length 3. With a single
    // selection the index does not matter, and adding one replaces the old.
    void setSelection(int, int start, int end) override {
        field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    // Single characters are not located: every offset gets the whole field's rectangle, in screen
    // coordinates.
    QRect characterRect(int) const override {
        return QRect(field()->mapToGlobal(QPoint(0, 0)), field()->size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
};

// The text of the label whose buddy `w` is, as shown ("&Linienbreite:" is
// "Linienbreite").
QString LabelOf(const QWidget* w) {
    for (const QLabel* label : w->window()->findChildren<QLabel*>())
        if (label->buddy() == w) {
            QString t = label->text();
            t.remove(QLatin1Char('&'));
            if (t.endsWith(QLatin1Char(':'))) t.chop(1);
            return t;
        }
    // Without a buddy label the accessible name serves, which may be empty.
    return w->accessibleName();
}

// Shows the list as a single line of text with neither caret nor selection, hence the fixed
// answers and empty setters further down.
class ComboAccessible : public QAccessibleWidget, public WholeLine {
  public:
    explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        // Orca takes a name change of a list for a repeat and says nothing:
        // the new item is said by a notification in the list's window (not
        // while the list is being set up, before it shows).
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
            // The lambda uses the box alone, not this interface, and the connection ends with the
            // box.
            if (!box->isVisible()) return;
            QAccessibleEvent name(box, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
            QWidget* host = box->window();
            // Found again by its object name, so all lists of one window share a single announcer,
            // made at the first change.
            auto* say = host->findChild<TAnnouncer*>(QStringLiteral("ListeGeaendert"));
            if (!say) {
                say = new TAnnouncer(host);
                say->setObjectName(QStringLiteral("ListeGeaendert"));
            }
            say->Announce(LabelOf(box), box->currentText());
        });
    }

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString Line() const override { return box()->currentText(); }

    QString text(QAccessible::Text t) const override {
        // The name is the current item, not the label, so that a NameChanged event leads the
        // reader to the new item; the label is spoken through the announcement instead.
        if (t == QAccessible::Name || t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // A leaf to the reader: the popup's view is not offered as a child. These three answers must
    // agree with each other.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override {
        return QRect(box()->mapToGlobal(QPoint(0, 0)), box()->size());
    }
    int offsetAtPoint(const QPoint&) const override { return 0; }
};

// An empty field that takes the focus reports a caret move and a selection
// change (of nothing) before its focus; Orca 43 then takes the field as
// focused already and says nothing at all when Tab reaches it. Those two
// reports of an empty field carry no news and are not passed on.
QAccessible::UpdateHandler g_previous = nullptr;

void PassOnUnlessEmptyField(QAccessibleEvent* event) {
    const auto type = event->type();
    if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) {
        // The cast gives null for events of other objects, which then pass unfiltered.
        const auto* field = qobject_cast<const QLineEdit*>(event->object());
        if (field && field->text().isEmpty()) return;
    }
    // An earlier handler takes over delivery entirely; Qt's own must not follow, or the event
    // would be sent twice.
    if (g_previous) {
        g_previous(event);
        return;
    }
    // Qt's own delivery, which a handler replaces: out of the way for this one.
    QAccessible::installUpdateHandler(nullptr);
    // With this handler still installed, the call would come straight back here without end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&PassOnUnlessEmptyField);
}

// Qt asks with the object's class name and then with those of its base classes until an interface
// comes back, so derived fields and lists are covered too. Null leaves the widget to the next
// factory or to Qt.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("QComboBox")) {
        auto* box = qobject_cast<QComboBox*>(object);
        // Editable lists keep Qt's interface; this is decided when the interface is made.
        return box && !box->isEditable() ? new ComboAccessible(box) : nullptr;
    }
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

}  // namespace

void InstallWholeTextAccess() {
    // The static initialiser runs once however often this is called. A second pass would store the
    // filter itself in g_previous, and it would then call itself forever.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        g_previous = QAccessible::installUpdateHandler(&PassOnUnlessEmptyField);
        return true;
    }();
    (void)installed;
}
