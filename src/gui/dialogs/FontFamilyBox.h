#pragma once

#include "dialogs/TextCombo.h"

#include <QStringList>

namespace ferrolens {

// The installed font families: those that write Chinese first, then the others, each part in
// alphabetical order.
QStringList InstalledFontFamilies();

// A font choice over the installed families; a stored name that is not installed (a settings
// file from another machine) is shown and kept.
class CFontFamilyBox : public CTextCombo {
    Q_OBJECT
public:
    explicit CFontFamilyBox(QWidget* parent = nullptr);
};

}  // namespace ferrolens
