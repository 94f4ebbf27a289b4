#pragma once
// The guide as a paged text document: read from Markdown, its headings numbered,
// figures and formulas set as objects, a table of contents with page numbers.
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <memory>

class FormulaObject;
class FigureObject;
class QPaintDevice;

class GuideDocument {
  public:
    // `device` sets the units: `body`, the text area of one page, is in its pixels.
    GuideDocument(QPaintDevice* device, QSizeF body);
    ~GuideDocument();

    // Reads the Markdown text. Figures named in it are looked up in `figureFolders`,
    // in this order. False, with the reason in `error`, for a missing figure or a
    // formula that does not parse.
    bool Load(const QString& markdown, const QStringList& figureFolders, QString& error);

    QTextDocument& Document() { return doc_; }
    QString Title() const { return title_; }
    int PageCount() const;
    // The first words of every line that is wider than the text area.
    QStringList OverfullLines() const;
    // The headings in the table of contents with their page numbers (1 = title page).
    QList<QPair<QString, int>> Contents() const;

  private:
    qreal Pt(qreal points) const;
    qreal FormatLength(qreal devicePixels) const;
    void StyleBlocks();
    bool SetObjects(const QStringList& figureFolders, QString& error);
    void NumberHeadings();
    void InsertContents();
    void KeepHeadingsWithText();
    void FillContentsPages();
    int PageOf(qreal y) const;
    int PageOfBlockStart(const QTextBlock& block) const;

    QPaintDevice* device_;
    QSizeF body_;
    QTextDocument doc_;
    std::unique_ptr<FormulaObject> formulas_;
    std::unique_ptr<FigureObject> figures_;
    QString title_;
    // Heading blocks listed in the contents, and the contents line of each.
    QList<QTextBlock> headings_;
    QList<QTextBlock> contentsLines_;
};
