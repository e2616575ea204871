#pragma once

class QCoreApplication;

namespace ferrolens {

// The Chinese edition's texts: our translation, compiled into the program, and Qt's own for
// its dialogs and buttons. Also installs the core's translator. False when our translation
// cannot be loaded (Qt's is optional: without it Qt's buttons stay English).
bool InstallChineseTranslation(QCoreApplication& application);

}  // namespace ferrolens
