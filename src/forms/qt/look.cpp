#include "forms/qt/look.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>

namespace forms::qt {

namespace {

// The menu bar asks for the icon of its overflow button when it is built; loading it brings in every
// image-format plugin, for a button that the board's three menus never need.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return QIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void applyLook()
{
    QApplication::setStyle(new Style);  // the application owns it
    QApplication::setFont(QFont(QStringLiteral("Calibri"), 9));
}

}  // namespace forms::qt
