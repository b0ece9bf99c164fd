#include "forms/qt/qt_message_boxes.h"

#include "forms/qt/view_factory.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace forms::qt {

namespace {

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A window manager may draw a minimise button on a message box, and minimising it takes its owner, the
// game's window, down with it; the box comes straight back, as a box without that button would stay.
class StaysUp : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QWidget*>(watched);
        if (box && event->type() == QEvent::WindowStateChange && box->isMinimized())
            QTimer::singleShot(0, box, [box] {
                if (!box->isMinimized())
                    return;
                box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
                if (QWidget* owner = box->parentWidget())
                    owner->showNormal();
                box->show();
                box->raise();
                box->activateWindow();
            });
        return false;
    }
};

}  // namespace

MsgAnswer QtMessageBoxes::show(const MessageBoxRequest& request)
{
    QWidget* owner = request.owner ? windowOf(*request.owner) : nullptr;
    const bool yesNo = request.buttons == MsgButtons::YesNo;
    // On the heap: the owner's window may be unloaded, and deleted, by a tick while the box waits.
    QPointer<QMessageBox> box = new QMessageBox(boxIcon(request.icon), request.title, request.prompt,
                                                yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    if (yesNo) {
        box->button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
        box->button(QMessageBox::No)->setText(QStringLiteral("No"));
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    }
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());  // plain buttons, without the style's icons
    box->installEventFilter(new StaysUp(box));
    box->exec();
    const bool yes = box && box->standardButton(box->clickedButton()) == QMessageBox::Yes;
    delete box.data();
    if (!yesNo)
        return MsgAnswer::Ok;
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace forms::qt
