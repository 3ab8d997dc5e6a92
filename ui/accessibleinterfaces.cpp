/*
 * Registers a factory through which Qt's accessibility layer gets its interfaces for two widget
 * classes. A ClickableLabel gets one that answers a press by calling click(), which emits the same
 * signal as the mouse; a TForm1 gets a stock one with the window role.
 */
#include "accessibleinterfaces.h"

#include "clickablelabel.h"
#include "form1.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

namespace {

class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(ClickableLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    { }

    QString text(QAccessible::Text kind) const override
    {
        // What the label shows, the maker and the address, is what a sighted user reads.
        if (kind == QAccessible::Name)
            return label()->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            label()->click();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    ClickableLabel *label() const { return static_cast<ClickableLabel *>(widget()); }
};

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    // Qt tries an object's class name and then those of its base classes, so the name that matches
    // also makes the cast valid.
    if (className == QLatin1String("ClickableLabel"))
        return new LinkLabelAccessible(static_cast<ClickableLabel *>(object));
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<TForm1 *>(object), QAccessible::Window);
    // Null tells Qt to look further, so other widgets keep their usual interfaces.
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(accessibleInterface); });
}
