#include "forms/qt/look.h"

#include "forms/qt/painting.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace forms::qt {

namespace {

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // The menu bar asks for the icon of its overflow button when it is built; loading it brings in every
    // image-format plugin, for a button that the board's three menus never need.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return QIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // Fusion highlights a menu bar's title only while its menu is open. Alt alone gives the menu bar the
    // keyboard with its first title current: that title shows highlighted too, as on any desktop, or the
    // letters typed next would vanish into a menu bar that looks idle.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && !(item->state & State_Sunken)
            && widget && widget->hasFocus()) {
            QStyleOptionMenuItem current(*item);
            current.state |= State_Sunken;
            QProxyStyle::drawControl(element, &current, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Fusion shows a check box's focus only after a Tab that Qt moved itself, and in its own colour; here
    // the model moves the focus. A focused check box or option button has the dotted rectangle round its
    // caption, as a focused command button has within its edge.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect
            && (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))) {
            drawFocusRect(*painter, option->rect);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

}  // namespace

void applyLook()
{
    QApplication::setStyle(new Style);  // the application owns it
    QApplication::setFont(QFont(QStringLiteral("Calibri"), 9));
}

}  // namespace forms::qt
