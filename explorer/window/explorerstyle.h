#pragma once

// The application's style, with two differences: the menu bar's overflow button and the group
// boxes' frames are drawn in code. The style's own pictures for them are files that Qt reads by
// loading every image plug-in, which costs the explorer's start some milliseconds.

#include <QProxyStyle>

namespace explorer {

class ExplorerStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace explorer
