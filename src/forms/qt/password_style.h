#pragma once

#include <QChar>
#include <QProxyStyle>

class QLineEdit;

namespace forms::qt {

// Shows each masked character of a line edit as its text box's own password character: Qt's line edit
// knows only the one its style gives. One style serves every line edit of a window and must outlive them.
class PasswordStyle : public QProxyStyle {
public:
    PasswordStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

    // Masks the edit's text with `mask`, or shows it plainly when `mask` is null.
    void apply(QLineEdit& edit, QChar mask);
};

}  // namespace forms::qt
