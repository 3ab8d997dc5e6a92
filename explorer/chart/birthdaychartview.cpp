#include "birthdaychartview.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace explorer {

// The chart with the title in it, while a picture of it is taken.
class BirthdayChartView::Titled
{
public:
    // The title goes in before layOut, so that the plot area has made room for it when the picture
    // is drawn.
    explicit Titled(BirthdayChartView *view) : m_view(view)
    {
        m_view->chart()->setTitle(m_view->title());
        layOut();
    }
    // Takes the title out again on every way out of a picture method, early returns included.
    ~Titled() { m_view->chart()->setTitle(QString()); }
    // A copy's destructor would remove the title while the picture is still being drawn.
    Titled(const Titled &) = delete;
    Titled &operator=(const Titled &) = delete;

private:
    BirthdayChartView *m_view;
};

BirthdayChartView::BirthdayChartView(QWidget *parent)
    : QChartView(new BirthdayChart, parent), m_chart(static_cast<BirthdayChart *>(chart()))
{
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chart"));
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(m_chart, &BirthdayChart::drawn, this, &BirthdayChartView::onDrawn);
    setTextScale(m_textScale);
    m_chart->usePalette(palette());
}

void BirthdayChartView::showAnswer(const calculator::Table *values,
                                   const calculator::Table &targets, const ChartQuestion &question,
                                   bool logAxis)
{
    const bool retitled = question.title != title();
    m_chart->showAnswer(values, targets, question, logAxis);
    if (retitled)
        emit titleChanged(title());
}

void BirthdayChartView::setLogValues(bool logValues)
{
    m_chart->setLogValues(logValues);
}

void BirthdayChartView::setTextScale(double scale)
{
    m_textScale = scale;
    m_chart->setTextScale(font(), m_textScale);
    // High enough for a plot of a few lines with its ticks, axis title and legend in the chart's
    // text, and no higher, so that the rooms keep their calendar and buttons on a screen 768 high;
    // and never above half the screen, which the window must still fit on with the chart's
    // title, in lines as large, and the explanation.
    QFont text = font();
    text.setPointSizeF(font().pointSizeF() * m_textScale);
    const QScreen *shown = screen();
    const int most = shown ? shown->availableGeometry().height() / 2 : 384;
    setMinimumSize(320, std::min(13 * QFontMetrics(text).height(), most));
}

void BirthdayChartView::onDrawn()
{
    setAccessibleDescription(m_chart->description());
    const calculator::Table *values = m_chart->values();
    if (!values || values->header.empty() ||
        (m_cursorRow && *m_cursorRow >= m_chart->groupSizes().size()))
        m_cursorRow.reset();
    moveCursor(m_cursorRow);
}

void BirthdayChartView::moveCursor(std::optional<std::size_t> row)
{
    const calculator::Table *values = m_chart->values();
    if (row && (!values || *row >= values->rows.size()))
        row.reset();
    m_cursorRow = row;
    m_chart->showCursor(row);
    emit cursorMoved(row ? qsizetype(*row) : -1);
    emit cursorTextChanged(m_chart->cursorText(row));
}

void BirthdayChartView::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_chart->usePalette(palette());
    if (event->type() == QEvent::FontChange)
        setTextScale(m_textScale);
}

void BirthdayChartView::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    if (m_chart->values())
        emit painted();
}

void BirthdayChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    const QPointF scene = mapToScene(event->position().toPoint());
    if (const auto row = m_chart->rowNearest(m_chart->mapFromScene(scene).x()))
        moveCursor(row);
}

void BirthdayChartView::keyPressEvent(QKeyEvent *event)
{
    const std::vector<double> &xs = m_chart->groupSizes();
    if (xs.empty()) {
        QChartView::keyPressEvent(event);
        return;
    }
    const std::size_t last = xs.size() - 1;
    const std::size_t step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    std::size_t row = m_cursorRow.value_or(0);
    switch (event->key()) {
    case Qt::Key_Left:
        row = m_cursorRow ? (row > step ? row - step : 0) : 0;
        break;
    case Qt::Key_Right:
        row = m_cursorRow ? std::min(row + step, last) : 0;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = last;
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    moveCursor(row);
}

void BirthdayChartView::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // The plot area is known once the chart has been laid out for the new size.
    QTimer::singleShot(0, this, [this] { moveCursor(m_cursorRow); });
}

QPixmap BirthdayChartView::picture()
{
    // Lives until the method returns, so the title is there while the view is grabbed.
    const Titled titled(this);
    return grab();
}

QImage BirthdayChartView::picture(int width)
{
    const Titled titled(this);
    // Drawn at a finer pixel ratio rather than stretched: texts and lines as sharp as the size.
    const double scale = double(width) / std::max(1, this->width());
    // For a view of 800 by 600, a width of 1600 gives scale 2 and a height of 1200; the maximum
    // keeps a very flat view from giving no rows.
    QImage image(QSize(width, std::max(1, int(std::lround(height() * scale)))),
                 QImage::Format_ARGB32_Premultiplied);
    // From here on the painter works in the view's own units, which is why the target below has
    // the view's size and not the image's.
    image.setDevicePixelRatio(scale);
    // A new image holds undefined pixels until it is filled.
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, QRectF(0, 0, this->width(), height()), rect());
    // The painter lets go of the image before it is handed back.
    painter.end();
    return image;
}

void BirthdayChartView::paintOn(QPainter &painter, const QRectF &target)
{
    const Titled titled(this);
    // The view is scaled to fit the target and keeps its proportions, so a target of another shape
    // is not filled completely.
    render(&painter, target);
}

bool BirthdayChartView::writeSvg(const QString &path)
{
    const Titled titled(this);
    QSvgGenerator drawing;
    drawing.setFileName(path);
    // Size and view box agree, so one unit of the drawing is one pixel of the view. The generator
    // takes these settings only before painting begins.
    drawing.setSize(size());
    drawing.setViewBox(rect());
    drawing.setTitle(chart()->title());
    drawing.setDescription(accessibleDescription());
    QPainter painter;
    // Fails where the file cannot be opened for writing; nothing is drawn then.
    if (!painter.begin(&drawing))
        return false;
    render(&painter);
    return painter.end();
}

void BirthdayChartView::layOut()
{
    // A chart lays out its axes, title and legend when its posted events are handled; a picture
    // taken straight after a change would lack them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // User input is held back so that a click or key cannot change the chart halfway through a
    // picture; timers and queued calls can still run here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace explorer
