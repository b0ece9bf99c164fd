/*
 * Shows a fixed help text in a framed, scrolling, read-only box over a picture of the board. The
 * text is assembled by helpText, which is static so that the control set can fill the box while it
 * is being constructed, without reaching the window object. No handler is wired and no state is
 * kept, so each load shows the same text from the top.
 */
#include "shell/frmAyuda.h"

#include "forms/design.h"
#include "pictures.h"

#include <QStringList>

using namespace forms;
using namespace forms::design;

frmAyudaControls::frmAyudaControls(Form& form) : NAMED(Shape1), NAMED(Text1)
{
    outline(Shape1, 105, 105, 10960, 1005);
    textBox(Text1, 240, 120, 10815, 975, kWhite, calibri(12));
    // The outline drawn just outside the box, at 105 against 120 along the top, serves as its
    // frame, so the box's own border is off.
    Text1.setBorder(false);
    Text1.setMultiLine(true);
    Text1.setVerticalScrollBar(true);
    Text1.setLocked(true);
    Text1.setText(frmAyuda::helpText());
    Text1.setSelection(0, 0);  // read from its top
}

frmAyuda::frmAyuda(Application& app) : FormWith(app, QStringLiteral("frmAyuda")) {}

void frmAyuda::designForm()
{
    setCaption(QStringLiteral("Ayuda-RPWL TVR"));
    setBackColor(kWhite);
    setPicture(pictures::HelpBackground);
    setBorderStyle(BorderStyle::Sizable);
    setMinButton(true);
    setMaxButton(false);
    setIcon(pictures::HelpIcon);
    setClientSize(11175, 6615);
    setStartUpPosition(StartUpPosition::CenterOwner);
}

// Every line ends in CR LF; the box wraps the long ones at its width.
QString frmAyuda::helpText()
{
    const QStringList lines{
        QStringLiteral("Este juego es del tipo del \"Ahorcado\" y se juega tan fácil como con lápiz y papel: para "
                       "jugarlo bien basta con saber qué hace cada parte del juego."),
        QString(),
        QStringLiteral("Para conocer los pasos del juego, elija en el menú la opción \"Señalar Pasos\": el juego "
                       "marcará, uno a la vez y resaltado en verde, azul o rojo, la parte del juego que debe usar "
                       "enseguida."),
        QString(),
        QStringLiteral("Para adivinar la frase de una sola vez, use el botón con el signo de admiración \"!\", "
                       "escriba la respuesta y confírmela con \"Ok\"."),
        QString(),
        QStringLiteral("Para cambiar el estilo de las letras de la frase que se adivina, vaya a \"Opciones\" y "
                       "elija el diseño que prefiera."),
        QString(),
        QStringLiteral("Un doble clic sobre un cuadro de texto disponible lo deja vacío."),
    };
    // Nine entries make five paragraphs with an empty line between them; an empty entry adds just
    // its CR LF, and the last paragraph ends in one too.
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
