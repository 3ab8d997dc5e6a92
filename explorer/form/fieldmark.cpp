#include "fieldmark.h"

#include <QVariant>
#include <QWidget>

namespace explorer {

namespace {

const char *const kInvalid = "invalid";
const char *const kUsualToolTip = "usualToolTip";

} // namespace

void markField(QWidget *field, const QString &fault)
{
    const bool invalid = !fault.isEmpty();
    // The tooltip it had before its first fault, given back when the fault is mended.
    if (!field->property(kUsualToolTip).isValid())
        field->setProperty(kUsualToolTip, field->toolTip());
    // A new style sheet polishes the widget again, which costs a change: only a change of state
    // sets one.
    if (isMarked(field) != invalid) {
        field->setProperty(kInvalid, invalid);
        field->setStyleSheet(
            invalid ? QStringLiteral("*[invalid=\"true\"] { border: 2px solid #d00000; }")
                    : QString());
    }
    // The message follows each fault, even where the field was marked already.
    field->setToolTip(invalid ? fault : field->property(kUsualToolTip).toString());
    field->setAccessibleDescription(fault);
}

bool isMarked(const QWidget *field)
{
    return field->property(kInvalid).toBool();
}

} // namespace explorer
