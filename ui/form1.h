#pragma once

// The program's one window. On the left, Memo1 explains how the figures come about; on the right,
// Memo2 holds the table, which FormActivate fills row by row the first time the window becomes
// active; along the bottom, StaticText1 credits the maker and opens the maker's home page when
// clicked. The layout comes from form1.ui; this class adds the contents, the fonts and colours
// that the layout file cannot express, and the two event handlers.

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // Creates the window with its three controls, the explanation in Memo1 and the table's header
    // lines in Memo2, centred on the available area of its screen. It is not shown yet.
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Returns the explorer the window starts: the one built beside it in the build tree, else the
    // one installed beside it, else the one on the search path.
    QString explorerProgram() const { return m_explorerProgram; }
    void setExplorerProgram(const QString &program) { m_explorerProgram = program; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Appends the 99 rows of the table to Memo2, each as soon as it is computed, then selects
    // Memo2's first character and scrolls it back to the top. Each call appends the rows again.
    void FormActivate();
    // Asks the desktop to open the maker's home page in the web browser, and returns at once;
    // where the desktop says it cannot, shows a message that names the address.
    void StaticText1Click();

    // Starts the explorer as a program of its own, and returns at once; where it cannot be
    // started, shows a message that says so.
    void openExplorer();

    // Gives the panels and the credit line their colours, derived from the current palette.
    void applyColours();

    std::unique_ptr<Ui::TForm1> m_ui;
    // Qt reports an activation each time the window regains the focus; the table is filled once.
    bool m_activated = false;
    QString m_explorerProgram;
};
