#pragma once

#include <QDialog>
#include <QString>

namespace ferrolens {

inline const QString kAboutText = QStringLiteral(u"Ferrolens\uFF0Cver: 2.01");

// The About box: program icon, name and version.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace ferrolens
