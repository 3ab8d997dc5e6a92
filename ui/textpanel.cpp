/*
 * Checks pasted or dropped text before the base editor inserts it, and extends the editor's
 * context menu. An insert is measured twice: by its own length, then by the longest unbreakable
 * run in the lines it would join. Past either limit a message box opens and the document stays
 * untouched; otherwise the base class does the insert.
 */
#include "textpanel.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>

#include <algorithm>

namespace {

// What the panel would hold from the start of the block where the insert begins to the end of the
// block where it ends: the only lines the insert can lengthen.
QString affectedLines(const QTextCursor &cursor, const QString &inserted)
{
    // With the cursor after ab in the line "ab cd" and X inserted, the result is "abX cd";
    // selected text is left out, because the insert replaces it.
    QTextCursor start(cursor.document());
    start.setPosition(cursor.selectionStart());
    QTextCursor end(cursor.document());
    end.setPosition(cursor.selectionEnd());
    const QTextBlock first = start.block();
    const QTextBlock last = end.block();
    return first.text().left(start.positionInBlock()) + inserted +
        last.text().mid(end.positionInBlock());
}

void showRefusal(QWidget *parent, const QString &why)
{
    auto *box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                why, QMessageBox::Ok, parent->window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal and without a nested event loop, so the window answers at once.
    box->open();
}

} // namespace

qsizetype TextPanel::longestUnbreakableLength(const QString &text)
{
    // For "ab cde" the finder stops at 3 and 6, so both runs are 3 long: the space counts with the
    // word before it.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype previous = 0;
    while (breaks.toNextBoundary() != -1) {
        longest = std::max(longest, breaks.position() - previous);
        previous = breaks.position();
    }
    return std::max(longest, text.size() - previous);
}

void TextPanel::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    if (text.size() > MaximumInsertLength) {
        showRefusal(this,
                    tr("This text was not inserted: it holds %L1 characters, and the "
                       "panel takes at most %L2 at a time.")
                        .arg(text.size())
                        .arg(MaximumInsertLength));
        return;
    }
    // Measured on the joined lines: 6,000 unbroken characters pasted against 6,000 already there
    // make a run of 12,000, though neither part passes the limit alone.
    const qsizetype unbreakable = longestUnbreakableLength(affectedLines(textCursor(), text));
    if (unbreakable > MaximumUnbreakableLength) {
        showRefusal(this,
                    tr("This text was not inserted: it would make a line run for %L1 "
                       "characters with no space or other place to break it, and the "
                       "panel takes at most %L2 such characters in a row.")
                        .arg(unbreakable)
                        .arg(MaximumUnbreakableLength));
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void TextPanel::contextMenuEvent(QContextMenuEvent *event)
{
    // The caller owns this menu, and popup() returns while it is still open, so the menu deletes
    // itself on closing. The added actions keep their own owner.
    QMenu *menu = createStandardContextMenu(event->pos());
    if (!m_contextActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_contextActions);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
