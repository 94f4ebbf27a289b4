#pragma once
// A one-line text field that holds a float as text: writing Number formats the
// value into the text (FixedWidthText), reading Number parses the text.
#include <QLineEdit>
#include <QString>

class TSingEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(float Number READ Number WRITE setNumber STORED true)
public:
    explicit TSingEdit(QWidget* parent = nullptr);

    float Number() const;
    void setNumber(float value);

    QString KommaZuPunkt(const QString& s) const;
};
