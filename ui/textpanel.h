#pragma once

#include <QPlainTextEdit>

// One of the window's two text panels: a plain text editor that refuses, with a message, a paste
// or a drop so large that laying it out would hold the window up for seconds or minutes. What it
// refuses changes nothing, so Undo goes on as before.
class TextPanel : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // The most characters a single paste or drop may bring: a few tenths of a second to insert.
    static constexpr qsizetype MaximumInsertLength = 4'000'000;
    // The longest stretch of a line with no place to break it that the panel accepts. Qt wraps
    // such a stretch in time that grows with the square of its length: about 25 ms at this one.
    static constexpr qsizetype MaximumUnbreakableLength = 10'000;

    // Returns the longest stretch of text with no line-break opportunity in it, as Qt's line
    // breaking finds them; a line's end is one.
    static qsizetype longestUnbreakableLength(const QString &text);

    // Adds action to the end of the panel's context menu, below the editor's own entries.
    void addContextMenuAction(QAction *action) { m_contextActions.append(action); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Inserts the text as the plain text editor does, or, where it is too large, shows a message
    // that says why and inserts nothing.
    void insertFromMimeData(const QMimeData *source) override;

private:
    QList<QAction *> m_contextActions;
};
