#pragma once

#include <QLabel>

// A label that can be clicked like a link: it has no keyboard focus and no text interaction of
// its own, the whole label is the click target.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Emits clicked(), as a left click on the label does; for assistive technology.
    void click();

signals:
    // Emitted once for each left-button press on the label that is released over the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
