/*
 * Turns Markdown into a paged QTextDocument that is ready to be drawn. Load runs its steps in a
 * fixed order: formulas and figures become inline objects, blocks are styled and given a role
 * property, headings are numbered and collected, and contents lines go in with placeholder page
 * numbers. Page breaks are adjusted and the real numbers written last, because both read positions
 * from the finished layout. The role property carries decisions from one step to the next, and
 * headings_ and contentsLines_ run in parallel, index by index.
 */
#include "help/GuideDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <cmath>

#include "help/FigureObject.h"
#include "help/FormulaObject.h"

namespace {

const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kMono = QStringLiteral("DejaVu Sans Mono");
const QColor kHeadingColour(0x1b, 0x3d, 0x6d);
constexpr qreal kBodyPoints = 10.5;

// Marks the contents lines and the headings the builder adds, so that a second
// look at the document can tell them from the author's own blocks.
constexpr int RoleProperty = QTextFormat::UserProperty + 20;
// Ordinary must stay 0: intProperty gives 0 for a property that was never set, so a block straight
// from the Markdown reader counts as Ordinary.
enum Role {
    Ordinary = 0,
    Heading = 1,
    ContentsLine = 2,
    Formula = 3,
    Figure = 4,
    Spacer = 5,
    Code = 6
};

// Takes a snapshot of the blocks, so a loop that inserts captions or spacer lines neither visits
// the new blocks nor loses its place.
QList<QTextBlock> Blocks(const QTextDocument& doc) {
    QList<QTextBlock> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) out << b;
    return out;
}

// Merging changes just the properties set in f, so bold or italic words inside the block keep
// their look. The block's own character format is merged as well, since an empty block has no
// characters to carry it.
void SetBlockCharFormat(const QTextBlock& block, const QTextCharFormat& f) {
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
    c.mergeBlockCharFormat(f);
}

// Replaces the block's character formats: a heading's size must not be scaled again
// by the size adjustment that the Markdown reader gives headings.
void ReplaceBlockCharFormat(const QTextBlock& block, const QTextCharFormat& f) {
    QTextCursor c(block);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.setCharFormat(f);
    c.setBlockCharFormat(f);
}

bool IsCodeBlock(const QTextBlock& b) {
    return b.blockFormat().hasProperty(QTextFormat::BlockCodeFence) ||
           b.blockFormat().nonBreakableLines();
}

QString CodeLanguage(const QTextBlock& b) {
    return b.blockFormat().stringProperty(QTextFormat::BlockCodeLanguage).trimmed();
}

}  // namespace

GuideDocument::GuideDocument(QPaintDevice* device, QSizeF body)
    : device_(device),
      body_(body),
      formulas_(std::make_unique<FormulaObject>()),
      figures_(std::make_unique<FigureObject>()) {
    doc_.documentLayout()->setPaintDevice(device_);
    // No margin inside the page: body_ is the bare text area, and PageOf relies on pages being
    // exactly body_.height() apart.
    doc_.setDocumentMargin(0);
    doc_.setPageSize(body_);
    QFont f(kSerif);
    f.setPointSizeF(kBodyPoints);
    f.setHintingPreference(QFont::PreferNoHinting);
    doc_.setDefaultFont(f);
    QTextOption o = doc_.defaultTextOption();
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    o.setUseDesignMetrics(true);
    doc_.setDefaultTextOption(o);
    FormulaObject::Register(&doc_, formulas_.get());
    FigureObject::Register(&doc_, figures_.get());
}

// Defined here, where FormulaObject and FigureObject are complete types; the header just declares
// them, and unique_ptr needs the full type to delete.
GuideDocument::~GuideDocument() = default;

// Lengths in text formats (margins, borders, tab stops) are in pixels of a 96 dpi
// screen; the layout scales them to the device.
qreal GuideDocument::Pt(qreal points) const { return points * 96.0 / 72.0; }

// Goes from device pixels to the 96 dpi unit of text formats: on a 1200 dpi device, 6000 pixels
// become 6000 * 96 / 1200 = 480.
qreal GuideDocument::FormatLength(qreal devicePixels) const {
    return devicePixels * 96.0 / device_->logicalDpiX();
}

bool GuideDocument::Load(const QString& markdown, const QStringList& figureFolders,
                         QString& error) {
    // setMarkdown replaces the text, but headings_ and contentsLines_ are appended to later on, so
    // each GuideDocument takes one Load.
    doc_.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // Later steps count on this title: StyleBlocks treats the first heading as the title, and
    // InsertContents needs a block before the first numbered heading. Empty input fails here too,
    // as its single block has heading level 0.
    if (doc_.begin().blockFormat().headingLevel() != 1) {
        error = QStringLiteral("the guide must begin with its title, a line '# ...'");
        return false;
    }
    if (!SetObjects(figureFolders, error)) return false;
    StyleBlocks();
    NumberHeadings();
    InsertContents();
    // Lay everything out afresh: edits above leave some blocks without lines.
    doc_.markContentsDirty(0, doc_.characterCount());
    KeepHeadingsWithText();
    FillContentsPages();
    return true;
}

// Formulas (code blocks marked "formel") and figures (images) become objects.
bool GuideDocument::SetObjects(const QStringList& figureFolders, QString& error) {
    int figureNumber = 0;
    for (const QTextBlock& block : Blocks(doc_)) {
        if (IsCodeBlock(block) && CodeLanguage(block) == QLatin1String("formel")) {
            const QStringList lines = block.text().split(
                QRegularExpression(QStringLiteral("[\\n\\x{2028}\\x{2029}]")), Qt::SkipEmptyParts);
            QTextCursor c(block);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            // A fresh format, not a changed one: setBlockFormat replaces the old format and so
            // drops the code fence and language properties. IsCodeBlock then no longer matches
            // this block in StyleBlocks, and the role keeps it from being styled as body text.
            QTextBlockFormat bf;
            bf.setAlignment(Qt::AlignHCenter);
            bf.setTopMargin(Pt(4));
            bf.setBottomMargin(Pt(8));
            bf.setLineHeight(100, QTextBlockFormat::SingleHeight);
            bf.setProperty(RoleProperty, Formula);
            c.setBlockFormat(bf);
            QTextCharFormat cf;
            QFont f(kSerif);
            f.setPointSizeF(kBodyPoints * 1.1);
            cf.setFont(f);
            c.setCharFormat(cf);
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0) c.insertText(QString(QChar::LineSeparator), cf);
                if (!FormulaObject::Insert(c, lines[i].trimmed(), error)) {
                    // The right side is built before the assignment, so the parser's message in
                    // error is still there to be wrapped. Passing both texts in one arg call keeps
                    // a '%2' in the formula itself from being taken as a place marker.
                    error = QStringLiteral("formula '%1': %2").arg(lines[i].trimmed(), error);
                    return false;
                }
            }
            continue;
        }
        // A paragraph that holds an image: the figure, centred, with its numbered caption.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.charFormat().isImageFormat()) continue;
            const QTextImageFormat img = frag.charFormat().toImageFormat();
            QString path;
            for (const QString& folder : figureFolders) {
                const QString candidate = QDir(folder).filePath(img.name());
                if (QFileInfo::exists(candidate)) {
                    path = candidate;
                    break;
                }
            }
            if (path.isEmpty()) {
                error = QStringLiteral("figure '%1' not found in %2")
                            .arg(img.name(), figureFolders.join(QStringLiteral(", ")));
                return false;
            }
            QString caption = img.stringProperty(QTextFormat::ImageAltText);
            if (caption.isEmpty()) caption = img.stringProperty(QTextFormat::ImageTitle);
            // The image width is read as a percentage of the text width: 50 gives 0.5, no width
            // gives 0.62, and 150 gives 1.5, which the std::min below caps at the full width.
            const qreal widthShare = img.width() > 0 ? img.width() / 100.0 : 0.62;
            QTextCursor c(&doc_);
            c.setPosition(frag.position());
            c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            c.removeSelectedText();
            if (!FigureObject::Insert(c, path, body_.width() * std::min(widthShare, 1.0),
                                      body_.width(), device_->logicalDpiX(), error))
                return false;
            QTextBlockFormat bf = c.blockFormat();
            bf.setAlignment(Qt::AlignHCenter);
            bf.setTopMargin(Pt(6));
            bf.setBottomMargin(Pt(2));
            bf.setProperty(RoleProperty, Figure);
            c.setBlockFormat(bf);
            c.movePosition(QTextCursor::EndOfBlock);
            QTextBlockFormat capFormat;
            capFormat.setAlignment(Qt::AlignHCenter);
            capFormat.setBottomMargin(Pt(10));
            capFormat.setLeftMargin(Pt(24));
            capFormat.setRightMargin(Pt(24));
            // The caption is a block of its own and needs the role too, or StyleBlocks would
            // restyle it as body text.
            capFormat.setProperty(RoleProperty, Figure);
            QTextCharFormat capChars;
            QFont cf(kSans);
            cf.setPointSizeF(kBodyPoints * 0.85);
            capChars.setFont(cf);
            c.insertBlock(capFormat, capChars);
            QTextCharFormat bold = capChars;
            bold.setFontWeight(QFont::Bold);
            c.insertText(QStringLiteral("Abbildung %1: ").arg(++figureNumber), bold);
            c.insertText(caption, capChars);
            // Stop after one image: the edits have changed the fragments that the iterator walks
            // over.
            break;
        }
    }
    return true;
}

// Formats block by block first, then goes over the whole document for word joiners, letter spacing
// and tables. The order matters: the dash search recognises the mono font set in the first pass,
// and the table pass overrides the margins, line height and size that the first pass gave to text
// in cells.
void GuideDocument::StyleBlocks() {
    bool first = true;
    bool titlePage = true;
    for (const QTextBlock& block : Blocks(doc_)) {
        QTextBlockFormat bf = block.blockFormat();
        const int level = bf.headingLevel();
        // The first heading is the title; the next one ends the title page. Until then ordinary
        // paragraphs are centred, afterwards they are aligned left.
        if (level > 0 && !first) titlePage = false;
        // A thematic break ("---") starts a new page and draws nothing: the
        // block after it begins a page, and the break itself takes no room
        // (so it adds no empty page where the text before it fills one).
        if (bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            bf.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
            QTextCursor(block).setBlockFormat(bf);
            QTextBlock(block).setVisible(false);
            if (const QTextBlock next = block.next(); next.isValid()) {
                QTextBlockFormat nf = next.blockFormat();
                // The flag goes into the next block's stored format. The loop reads that format
                // afresh when it gets there, so the page break survives the styling.
                nf.setPageBreakPolicy(nf.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(next).setBlockFormat(nf);
            }
            continue;
        }
        if (level > 0) {
            QTextCharFormat cf;
            QFont f(kSans);
            f.setBold(true);
            const bool isTitle = level == 1 && first;
            const qreal size = isTitle ? 26 : level <= 2 ? 15 : 12;
            f.setPointSizeF(size);
            cf.setFont(f);
            cf.setForeground(kHeadingColour);
            bf.setTopMargin(Pt(level <= 2 ? 16 : 11));
            bf.setBottomMargin(Pt(level <= 2 ? 7 : 4));
            bf.setLineHeight(100, QTextBlockFormat::SingleHeight);
            if (isTitle) {
                bf.setAlignment(Qt::AlignHCenter);
                title_ = block.text();
            }
            // The title stays Ordinary, so NumberHeadings passes over it and it is not listed in
            // the contents.
            bf.setProperty(RoleProperty, isTitle ? Ordinary : Heading);
            if (level == 1 && !isTitle) bf.setHeadingLevel(2);
            first = false;
            QTextCursor(block).setBlockFormat(bf);
            ReplaceBlockCharFormat(block, cf);
            // The title stands lower on its page: an empty line of fixed height above it
            // (a top margin at the head of a page is dropped by the layout).
            if (isTitle) {
                QTextCursor c(block);
                // insertBlock splits in front of the title text and leaves the cursor on that
                // text, so the new empty line is the previous block. That line starts with the
                // title's format, heading level included, which is why the spacer gets a format of
                // its own.
                c.insertBlock();
                QTextBlockFormat spacer;
                spacer.setLineHeight(Pt(150), QTextBlockFormat::FixedHeight);
                spacer.setProperty(RoleProperty, Spacer);
                QTextCursor(c.block().previous()).setBlockFormat(spacer);
                QTextCursor(c.block()).setBlockFormat(bf);
            }
            continue;
        }
        if (IsCodeBlock(block) && CodeLanguage(block) != QLatin1String("formel")) {
            bf.setNonBreakableLines(false);
            bf.setBackground(QColor(0xf0, 0xf0, 0xf0));
            bf.setLeftMargin(Pt(12));
            bf.setTopMargin(Pt(2));
            bf.setBottomMargin(Pt(8));
            bf.setProperty(RoleProperty, Code);
            QTextCursor(block).setBlockFormat(bf);
            QTextCharFormat cf;
            QFont f(kMono);
            f.setPointSizeF(kBodyPoints * 0.82);
            cf.setFont(f);
            SetBlockCharFormat(block, cf);
            continue;
        }
        if (bf.intProperty(RoleProperty) != Ordinary) continue;
        // Ordinary text: a little air between lines and paragraphs; code spans in mono.
        // Until the first section everything belongs to the title page, centred.
        bf.setAlignment(first || !titlePage ? Qt::AlignLeft : Qt::AlignHCenter);
        bf.setLineHeight(122, QTextBlockFormat::ProportionalHeight);
        if (!block.textList())
            bf.setBottomMargin(Pt(5));
        else
            bf.setBottomMargin(Pt(2));
        // The last item of a list gets a wider gap to what follows, 6 points instead of 2. At the
        // end of the document next() is invalid and has no list, so the last block counts as a
        // last item too.
        if (block.textList() && !block.next().textList()) bf.setBottomMargin(Pt(6));
        QTextCursor(block).setBlockFormat(bf);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat ff = frag.charFormat();
            if (!ff.fontFixedPitch() || ff.isImageFormat() || ff.objectType() != 0) continue;
            QTextCursor c(&doc_);
            c.setPosition(frag.position());
            c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            QTextCharFormat mono;
            mono.setFontFamilies({kMono});
            mono.setFontPointSize(kBodyPoints * 0.88);
            c.mergeCharFormat(mono);
        }
    }
    // A prime ("´" as the readouts write it, "′" in formulas) belongs to its
    // letter or index; line breaking would allow a break before it.
    for (const QString& prime : {QStringLiteral("\u00b4"), QStringLiteral("\u2032")}) {
        for (QTextCursor c = doc_.find(prime); !c.isNull(); c = doc_.find(prime, c)) {
            QTextCursor before(c);
            before.setPosition(c.selectionStart());
            const QChar previous = doc_.characterAt(before.position() - 1);
            // The joiner goes in when the prime follows a letter or digit. At the very start of
            // the document characterAt gets -1 and returns a null character, which is neither.
            if (!previous.isLetterOrNumber()) continue;
            before.insertText(QStringLiteral("\u2060"));  // word joiner: no break, no width
        }
    }

    // An option such as "--show" in code stays on one line: no break after
    // its dashes.
    for (QTextCursor c = doc_.find(QStringLiteral("-")); !c.isNull();
         c = doc_.find(QStringLiteral("-"), c)) {
        // The cursor stands behind the found dash, so charFormat is the format of that dash.
        // Either the reader's fixed pitch or the mono family set above marks it as code.
        if (!c.charFormat().fontFixedPitch() &&
            !c.charFormat().fontFamilies().toStringList().contains(kMono))
            continue;
        const QChar next = doc_.characterAt(c.selectionEnd());
        // For '--show' a joiner goes after the first dash, as another dash follows, and after the
        // second, as a letter follows. In '-5' or 'a - b' nothing is inserted.
        if (next != QLatin1Char('-') && !next.isLetter()) continue;
        QTextCursor after(c);
        after.setPosition(c.selectionEnd());
        after.insertText(QStringLiteral("\u2060"));
        c = after;
    }

    // No ligatures: "fl" in "Reflexion" must stay two letters for search and copy.
    // Qt sets no ligatures where a letter spacing is given, so give a tiny one.
    QTextCursor all(&doc_);
    all.select(QTextCursor::Document);
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spaced.setFontLetterSpacing(0.05);  // device pixels: 0.001 mm
    all.mergeCharFormat(spaced);

    // Tables: thin rules, some padding, header row bold on grey.
    for (QTextFrame* frame : doc_.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat tf = table->format();
        tf.setBorder(Pt(0.5));
        tf.setBorderBrush(QColor(0x88, 0x88, 0x88));
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderCollapse(false);
        tf.setCellPadding(Pt(3));
        tf.setCellSpacing(0);
        tf.setTopMargin(Pt(2));
        tf.setBottomMargin(Pt(8));
        tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        tf.setHeaderRowCount(1);
        table->setFormat(tf);
        for (int col = 0; col < table->columns(); ++col) {
            QTextTableCell cell = table->cellAt(0, col);
            QTextCharFormat cf = cell.format();
            cf.setBackground(QColor(0xe4, 0xe9, 0xf1));
            cell.setFormat(cf);
        }
        for (int row = 0; row < table->rows(); ++row)
            for (int col = 0; col < table->columns(); ++col) {
                QTextTableCell cell = table->cellAt(row, col);
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock b = it.currentBlock();
                    if (!b.isValid()) continue;
                    QTextBlockFormat bf = b.blockFormat();
                    bf.setBottomMargin(0);
                    bf.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
                    QTextCursor(b).setBlockFormat(bf);
                    QTextCharFormat small;
                    // 10.5 * 0.92 = 9.66 points. No family is set, so code spans in a cell keep
                    // the mono font but take this size.
                    small.setFontPointSize(kBodyPoints * 0.92);
                    if (row == 0) small.setFontWeight(QFont::Bold);
                    SetBlockCharFormat(b, small);
                }
            }
    }
}

// "1 Title", "1.2 Title": sections from "##", subsections from "###".
void GuideDocument::NumberHeadings() {
    // The levels '##', '###', '###', '##' in a row give 1, 1.1, 1.2 and 2, since a new section
    // sets sub back to 0. Levels deeper than '###' count along as subsections.
    int section = 0, sub = 0;
    for (const QTextBlock& block : Blocks(doc_)) {
        if (block.blockFormat().intProperty(RoleProperty) != Heading) continue;
        const int level = block.blockFormat().headingLevel();
        QString number;
        if (level <= 2) {
            number = QString::number(++section);
            sub = 0;
        } else {
            number = QStringLiteral("%1.%2").arg(section).arg(++sub);
        }
        QTextCursor c(block);
        c.insertText(number + QStringLiteral("\u2002"));
        // The stored handle still refers to this heading after the contents are inserted in front
        // of it.
        headings_ << block;
    }
}

// The contents go on a page of their own after the title page.
void GuideDocument::InsertContents() {
    if (headings_.isEmpty()) return;
    QTextBlockFormat first = headings_.first().blockFormat();
    first.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(headings_.first()).setBlockFormat(first);
    // New blocks go after the end of the title page's last block.
    QTextCursor c(headings_.first().previous());
    c.movePosition(QTextCursor::EndOfBlock);

    // This heading gets no Heading role and comes in after NumberHeadings has run, so it is
    // neither numbered nor listed.
    QTextBlockFormat hf;
    hf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    hf.setBottomMargin(Pt(12));
    hf.setHeadingLevel(2);
    QTextCharFormat hc;
    QFont hfont(kSans);
    hfont.setBold(true);
    hfont.setPointSizeF(15);
    hc.setFont(hfont);
    hc.setForeground(kHeadingColour);
    c.insertBlock(hf, hc);
    c.insertText(QStringLiteral("Inhalt"), hc);
    for (const QTextBlock& h : headings_) {
        const bool top = h.blockFormat().headingLevel() <= 2;
        QTextBlockFormat lf;
        lf.setProperty(RoleProperty, ContentsLine);
        lf.setTopMargin(top ? Pt(5) : Pt(1));
        // One tab stop for every line: the page numbers stand in one column,
        // right-aligned at the text's right edge.
        lf.setTabPositions(
            {QTextOption::Tab(FormatLength(body_.width()) - Pt(1), QTextOption::RightTab)});
        QTextCharFormat lc;
        QFont lfont(top ? kSans : kSerif);
        lfont.setPointSizeF(kBodyPoints);
        lfont.setBold(top);
        lc.setFont(lfont);
        c.insertBlock(lf, lc);
        // The two zeros hold the place of the page number until FillContentsPages replaces exactly
        // two characters at the end of the line, so both places must change together. The heading
        // text already includes its section number.
        c.insertText(h.text() + QStringLiteral("\t00"), lc);
        contentsLines_ << c.block();
    }
}

// Pages are stacked without gaps in document coordinates. The half pixel absorbs rounding: with a
// page height of 1000, y = 999.7 becomes 1000.2 and counts as page 2, not page 1.
int GuideDocument::PageOf(qreal y) const {
    return static_cast<int>(std::floor((y + 0.5) / body_.height())) + 1;
}

// Uses the first line, not just the block's top edge, because the layout can push that line to the
// next page while the block's rectangle still begins on the page before. A block without lines
// falls back to its top.
int GuideDocument::PageOfBlockStart(const QTextBlock& block) const {
    const QRectF r = doc_.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    qreal y = r.top();
    if (layout && layout->lineCount() > 0) y += layout->lineAt(0).y();
    return PageOf(y);
}

// A heading at the foot of a page moves to the next one, with its text; a code
// block (one text block per line) that would be split moves there whole.
void GuideDocument::KeepHeadingsWithText() {
    const auto moveToNextPage = [](const QTextBlock& b) {
        QTextBlockFormat bf = b.blockFormat();
        // A block that already breaks is refused, so no block is moved twice and the search cannot
        // repeat the same move for ever.
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(bf);
        return true;
    };
    const auto isCode = [](const QTextBlock& b) {
        return b.isValid() && b.blockFormat().intProperty(RoleProperty) == Code;
    };
    // One move per round, as each added break shifts what follows and the positions must be read
    // again. After fifty rounds the pages stay as they are.
    for (int round = 0; round < 50; ++round) {
        bool moved = false;
        for (const QTextBlock& h : headings_) {
            const QTextBlock next = h.next();
            if (!next.isValid()) continue;
            if (PageOfBlockStart(h) == PageOfBlockStart(next)) continue;
            if (!moveToNextPage(h)) continue;
            moved = true;
            break;  // the pages after it have moved; look again from the start
        }
        for (QTextBlock b = doc_.begin(); !moved && b.isValid(); b = b.next()) {
            if (!isCode(b) || isCode(b.previous())) continue;
            QTextBlock last = b;
            while (isCode(last.next())) last = last.next();
            // A run of code longer than a page is still split after its move; moveToNextPage then
            // returns false and the search goes on to the next run.
            if (PageOfBlockStart(b) == PageOfBlockStart(last)) continue;
            moved = moveToNextPage(b);
        }
        if (!moved) return;
    }
}

void GuideDocument::FillContentsPages() {
    for (int i = 0; i < headings_.size() && i < contentsLines_.size(); ++i) {
        QTextCursor c(contentsLines_[i]);
        c.movePosition(QTextCursor::EndOfBlock);
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 2);
        const QTextCharFormat f = c.charFormat();
        c.insertText(QString::number(PageOfBlockStart(headings_[i])), f);
    }
}

int GuideDocument::PageCount() const { return doc_.pageCount(); }

QStringList GuideDocument::OverfullLines() const {
    QStringList out;
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        if (!layout) continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Half a pixel of tolerance, so that rounding is not reported as overflow.
            if (line.naturalTextWidth() > line.width() + 0.5)
                out << b.text().mid(line.textStart(), std::min(line.textLength(), 40));
        }
    }
    return out;
}

// Pages are worked out from the layout at the time of the call, not read back from the contents
// lines. The texts include the section numbers.
QList<QPair<QString, int>> GuideDocument::Contents() const {
    QList<QPair<QString, int>> out;
    for (const QTextBlock& h : headings_) out << qMakePair(h.text(), PageOfBlockStart(h));
    return out;
}
