#pragma once

#include "forms/application.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Writes down, in order, each window shown ("frmMenu shown", also when brought to the front again) and
// each window's view released at its unload ("frmInicio released"). Create it before the run: the
// windows release their views when they go.
class ShowLog : public forms::ViewFactory {
public:
    QStringList entries;
    int count(const QString& entry) const { return int(entries.count(entry)); }
    // Sees every change of a control that reaches a view, e.g. to follow a picture as it is replaced.
    std::function<void(forms::Control&)> onControlChanged;

    forms::FormView* createView(forms::Form& form) override;

private:
    std::vector<std::unique_ptr<forms::FormView>> views_;
};
