#pragma once

// The errors of the usual approximations, beside the chart of the values: a line for each
// formula's error, in its model's colour, dashed for the first formula and dotted for the second.

#include "calculator.h"

#include <QChartView>

#include <vector>

namespace explorer {

class ErrorChartView : public QChartView
{
    Q_OBJECT

public:
    explicit ErrorChartView(QWidget *parent = nullptr);

    // Draws the error columns of table (headed "MODEL ~NAME error") at the group sizes xs, a row
    // each; hides the chart where table has none.
    void showErrors(const calculator::Table &table, const std::vector<double> &xs, bool logAxis);

protected:
    void changeEvent(QEvent *event) override;

private:
    const calculator::Table *m_table = nullptr;
    std::vector<double> m_xs;
    bool m_logAxis = false;
};

} // namespace explorer
