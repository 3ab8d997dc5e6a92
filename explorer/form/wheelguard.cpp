#include "wheelguard.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>

namespace explorer {

namespace {

class WheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = static_cast<QAbstractSpinBox *>(watched);
        if (event->type() != QEvent::Wheel || box->hasFocus() || !box->parentWidget())
            return false;
        // Handed to the parent, from which an unhandled wheel goes on up to the scroll area.
        QCoreApplication::sendEvent(box->parentWidget(), event);
        return true;
    }
};

} // namespace

void guardFromWheel(QAbstractSpinBox *box)
{
    // The wheel alone gives it no focus.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelGuard(box));
}

} // namespace explorer
